#pragma once

#include <nlohmann/json.hpp>

#include <memory>

namespace tracker {

// Keeps the client session's record across runs.
class SessionStore
{
public:
    virtual ~SessionStore() = default;

    // Empty when there is none.
    virtual std::unique_ptr<nlohmann::json> get_session() = 0;
    virtual void set_session(const nlohmann::json &session) = 0;
    virtual void delete_session() = 0;
};

} // namespace tracker

/*
 * Identifies a velmora user by id alone in a context entity.
 */
#pragma once

#include "analytics/contexts/BaseContext.h"

namespace contexts::velmora::user {

class VelmoraUserBase : public BaseContext
{
public:
    explicit VelmoraUserBase(const std::string &version)
        : BaseContext("com.orvanta.velmora", "ctx-user", version)
    {
    }
};

namespace v1_0_0 {

class VelmoraUser : public VelmoraUserBase
{
public:
    // explicit keeps a bare string from turning into a user context by implicit conversion.
    explicit VelmoraUser(const std::string &id)
        : VelmoraUserBase("1-0-0")
        , m_id(id)
    {
    }

    nlohmann::json to_json() const override;

private:
    std::string m_id;
};

} // namespace v1_0_0

} // namespace contexts::velmora::user

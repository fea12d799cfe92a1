/*
 * Carries a broadcast user's id, plan and quality settings as one context entity, fixed at
 * construction and turned into JSON on demand.
 */
#pragma once

#include "analytics/contexts/BaseContext.h"

namespace contexts::broadcast::user {

// Fixes vendor and name, so a version class supplies only its version: "1-0-0" gives the schema
// iglu:com.orvanta.broadcast/ctx-user/jsonschema/1-0-0.
class BcastUserBase : public BaseContext
{
public:
    explicit BcastUserBase(const std::string &version)
        : BaseContext("com.orvanta.broadcast", "ctx-user", version)
    {
    }
};

namespace v1_0_0 {

class BcastUser : public BcastUserBase
{
public:
    // users_capacity and quality are neighbouring strings, so swapping them compiles and puts each
    // under the other's key.
    BcastUser(const std::string &id, bool sync_with_google, const std::string &plan_type, int fps,
              const std::string &users_capacity, const std::string &quality)
        : BcastUserBase("1-0-0")
        , m_id(id)
        , m_sync_with_google(sync_with_google)
        , m_plan_type(plan_type)
        , m_fps(fps)
        , m_users_capacity(users_capacity)
        , m_quality(quality)
    {
    }

    nlohmann::json to_json() const override;

private:
    std::string m_id;
    bool m_sync_with_google;
    std::string m_plan_type;
    int m_fps;
    std::string m_users_capacity;
    std::string m_quality;
};

} // namespace v1_0_0

} // namespace contexts::broadcast::user

/*
 * Gives the application's type and platform as a context entity.
 */
#pragma once

#include "analytics/contexts/BaseContext.h"

namespace contexts::velmora::app_info {

class VelmoraAppInfoBase : public BaseContext
{
public:
    // The name "ctx-app-info" is also used under com.orvanta.common; the vendor is what keeps the
    // two schemas apart.
    explicit VelmoraAppInfoBase(const std::string &version)
        : BaseContext("com.orvanta.velmora", "ctx-app-info", version)
    {
    }
};

namespace v1_0_0 {

class VelmoraAppInfo : public VelmoraAppInfoBase
{
public:
    VelmoraAppInfo(const std::string &type, const std::string &platform)
        : VelmoraAppInfoBase("1-0-0")
        , m_type(type)
        , m_platform(platform)
    {
    }

    nlohmann::json to_json() const override;

private:
    std::string m_type;
    std::string m_platform;
};

} // namespace v1_0_0

} // namespace contexts::velmora::app_info

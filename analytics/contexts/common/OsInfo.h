/*
 * Describes the operating system, its platform, theme and timezone in one context entity. The
 * values are copied in at construction, so a later change of theme needs a new object.
 */
#pragma once

#include "analytics/contexts/BaseContext.h"

namespace contexts::common::os_info {

class OsInfoBase : public BaseContext
{
public:
    explicit OsInfoBase(const std::string &version)
        : BaseContext("com.orvanta.common", "ctx-os-info", version)
    {
    }
};

namespace v1_0_0 {

class OsInfo : public OsInfoBase
{
public:
    // All seven arguments are strings, so the compiler cannot catch a wrong order; the order is
    // that of the fields below.
    OsInfo(const std::string &name, const std::string &version, const std::string &version_name,
           const std::string &platform_type, const std::string &platform_vendor, const std::string &theme,
           const std::string &timezone)
        : OsInfoBase("1-0-0")
        , m_name(name)
        , m_version(version)
        , m_version_name(version_name)
        , m_platform_type(platform_type)
        , m_platform_vendor(platform_vendor)
        , m_theme(theme)
        , m_timezone(timezone)
    {
    }

    nlohmann::json to_json() const override;

private:
    // Sent under "name"; get_name() returns the schema name "ctx-os-info" from the base class.
    std::string m_name;
    std::string m_version;
    std::string m_version_name;
    std::string m_platform_type;
    std::string m_platform_vendor;
    std::string m_theme;
    std::string m_timezone;
};

} // namespace v1_0_0

} // namespace contexts::common::os_info

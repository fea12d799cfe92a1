/*
 * Turns the app, device, display and OS contexts into the data objects sent with their schemas.
 * The methods are const and read only their own object's fields, so repeated calls give equal
 * results.
 */
#include "analytics/contexts/common/AppInfo.h"
#include "analytics/contexts/common/DeviceInfo.h"
#include "analytics/contexts/common/DisplayInfo.h"
#include "analytics/contexts/common/OsInfo.h"

namespace contexts::common {

nlohmann::json app_info::v1_0_0::AppInfo::to_json() const
{
    return {{"flavour", m_flavour}, {"version", m_version}, {"revision", m_revision}};
}

nlohmann::json app_info::v1_1_0::AppInfo::to_json() const
{
    // "lang" is what this version adds to the three 1-0-0 keys; the key is shorter than the
    // member's name.
    return {{"flavour", m_flavour}, {"version", m_version}, {"revision", m_revision}, {"lang", m_language}};
}

nlohmann::json device_info::v1_0_0::DeviceInfo::to_json() const
{
    return {{"vendor", m_vendor}, {"model", m_model}};
}

nlohmann::json display_info::v1_0_0::DisplayInfo::to_json() const
{
    // The double braces matter: a list of string-led pairs becomes an object, while a bare
    // {"window_size", value} would become a two-element array.
    return {{"window_size", m_window_size}};
}

nlohmann::json os_info::v1_0_0::OsInfo::to_json() const
{
    return {{"name", m_name},
            {"version", m_version},
            {"version_name", m_version_name},
            {"platform_type", m_platform_type},
            {"platform_vendor", m_platform_vendor},
            {"theme", m_theme},
            {"timezone", m_timezone}};
}

} // namespace contexts::common

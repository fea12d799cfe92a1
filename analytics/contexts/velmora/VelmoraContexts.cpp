/*
 * Builds the data objects of the velmora contexts: application, user, meeting, stream, settings
 * and broadcast stream. Apart from the settings, they map each field to one key and keep its type,
 * so bools become JSON booleans and strings stay strings. The settings differ in that one enum
 * field is spread over two boolean keys. No value is left out for being empty, so an empty id is
 * still sent as "".
 */
#include "analytics/contexts/velmora/BcastStream.h"
#include "analytics/contexts/velmora/Meeting.h"
#include "analytics/contexts/velmora/Stream.h"
#include "analytics/contexts/velmora/VelmoraAppInfo.h"
#include "analytics/contexts/velmora/VelmoraSettings.h"
#include "analytics/contexts/velmora/VelmoraUser.h"

namespace contexts::velmora {

nlohmann::json app_info::v1_0_0::VelmoraAppInfo::to_json() const
{
    return {{"type", m_type}, {"platform", m_platform}};
}

nlohmann::json user::v1_0_0::VelmoraUser::to_json() const
{
    return {{"id", m_id}};
}

nlohmann::json meeting::v1_0_0::Meeting::to_json() const
{
    return {{"id", m_id},           {"lobby", m_lobby}, {"local", m_local},
            {"moderator", m_moderator}, {"kind", m_kind},   {"floating_id", m_floating_id}};
}

nlohmann::json meeting::v1_1_0::Meeting::to_json() const
{
    // Holds the six keys of 1-0-0 under the same names, plus "receiver_flavour".
    return {{"id", m_id},
            {"lobby", m_lobby},
            {"local", m_local},
            {"moderator", m_moderator},
            {"kind", m_kind},
            {"receiver_flavour", m_receiver_flavour},
            {"floating_id", m_floating_id}};
}

nlohmann::json stream::v1_0_0::Stream::to_json() const
{
    return {{"id", m_id},
            {"audio", m_audio},
            {"extra_fps", m_extra_fps},
            {"quality", m_quality},
            {"back_control", m_back_control},
            {"mute_on_sharing", m_mute_on_sharing},
            {"protocol", m_protocol}};
}

nlohmann::json settings::v1_0_0::VelmoraSettings::to_json() const
{
    nlohmann::json json{{"session_unlimited_conns", m_session_unlimited_conns},
                        {"session_moderator_mode", m_session_moderator_mode},
                        {"session_extended_grid", m_session_extended_grid},
                        {"session_floating_id", m_session_floating_id},
                        {"session_whiteboard", m_session_whiteboard},
                        {"display_bcast_to_ppants", m_display_bcast_to_ppants},
                        {"display_bcast_to_displays", m_display_bcast_to_displays},
                        {"display_remote_control", m_display_remote_control},
                        {"net_airplay", m_net_airplay},
                        {"net_googlecast", m_net_googlecast},
                        {"net_miracast", m_net_miracast},
                        {"net_cloud_conns", m_net_cloud_conns},
                        {"sec_local_conns_only", m_sec_local_conns_only},
                        {"sec_lock_settings", m_sec_lock_settings}};
    // Splits one three-way setting into two flags of which at most one is true: discover_display
    // gives true and false, discover_display_for_teachers false and true, discover_display_off
    // false and false. There is no default case, so a number outside 0 to 2 cast to the enum
    // leaves the object with its 14 fixed keys.
    switch (m_net_discover_display) {
    case settings::v1_0_0::discover_display:
    case settings::v1_0_0::discover_display_for_teachers:
    case settings::v1_0_0::discover_display_off:
        // The three cases share this body, so both keys are written together, and off is sent as
        // two explicit false values, not as absent keys.
        json["net_discover_display"] = m_net_discover_display == settings::v1_0_0::discover_display;
        json["net_discover_display_for_teachers"] =
            m_net_discover_display == settings::v1_0_0::discover_display_for_teachers;
        break;
    }
    return json;
}

nlohmann::json bcaststream::v1_0_0::BcastStream::to_json() const
{
    return {{"id", m_id}, {"kind", m_kind}};
}

} // namespace contexts::velmora

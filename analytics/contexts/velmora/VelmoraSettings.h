/*
 * Captures a set of session, display, network and security settings as one context entity. All but
 * one are plain on/off flags; receiver discovery is a three-way enum, stored as such and turned
 * into two booleans by to_json(). The values are copied at construction and have no setters, so
 * the object shows the settings at one moment.
 */
#pragma once

#include "analytics/contexts/BaseContext.h"

namespace contexts::velmora::settings {

class VelmoraSettingsBase : public BaseContext
{
public:
    explicit VelmoraSettingsBase(const std::string &version)
        : BaseContext("com.orvanta.velmora", "ctx-settings", version)
    {
    }
};

namespace v1_0_0 {

// How receivers are discovered; any other value sends neither discovery member.
enum netDiscoverDisplayEnum : int {
    discover_display = 0,
    // Sent with the teachers flag true and the plain flag false, so a false net_discover_display
    // alone does not mean that discovery is off.
    discover_display_for_teachers = 1,
    discover_display_off = 2,
};

class VelmoraSettings : public VelmoraSettingsBase
{
public:
    // Fourteen of the fifteen parameters are bools, so a swapped pair compiles silently; only the
    // enum in ninth place breaks up the run. The order is that of the fields below.
    VelmoraSettings(bool session_unlimited_conns, bool session_moderator_mode, bool session_extended_grid,
                    bool session_floating_id, bool session_whiteboard, bool display_bcast_to_ppants,
                    bool display_bcast_to_displays, bool display_remote_control,
                    netDiscoverDisplayEnum net_discover_display, bool net_airplay, bool net_googlecast,
                    bool net_miracast, bool net_cloud_conns, bool sec_local_conns_only, bool sec_lock_settings)
        : VelmoraSettingsBase("1-0-0")
        , m_session_unlimited_conns(session_unlimited_conns)
        , m_session_moderator_mode(session_moderator_mode)
        , m_session_extended_grid(session_extended_grid)
        , m_session_floating_id(session_floating_id)
        , m_session_whiteboard(session_whiteboard)
        , m_display_bcast_to_ppants(display_bcast_to_ppants)
        , m_display_bcast_to_displays(display_bcast_to_displays)
        , m_display_remote_control(display_remote_control)
        , m_net_discover_display(net_discover_display)
        , m_net_airplay(net_airplay)
        , m_net_googlecast(net_googlecast)
        , m_net_miracast(net_miracast)
        , m_net_cloud_conns(net_cloud_conns)
        , m_sec_local_conns_only(sec_local_conns_only)
        , m_sec_lock_settings(sec_lock_settings)
    {
    }

    nlohmann::json to_json() const override;

private:
    bool m_session_unlimited_conns;
    bool m_session_moderator_mode;
    bool m_session_extended_grid;
    bool m_session_floating_id;
    bool m_session_whiteboard;
    bool m_display_bcast_to_ppants;
    bool m_display_bcast_to_displays;
    bool m_display_remote_control;
    // Kept as the enum, which lets to_json() tell an out-of-range value from discover_display_off.
    netDiscoverDisplayEnum m_net_discover_display;
    bool m_net_airplay;
    bool m_net_googlecast;
    bool m_net_miracast;
    bool m_net_cloud_conns;
    bool m_sec_local_conns_only;
    bool m_sec_lock_settings;
};

} // namespace v1_0_0

} // namespace contexts::velmora::settings

/*
 * Describes a meeting as a context entity in two schema versions that share vendor and name.
 * Version 1-1-0 carries all the 1-0-0 members plus the receiver flavour. The two classes are
 * siblings, not parent and child, so isSameType() tells them apart and a change to one leaves the
 * other's payload alone.
 */
#pragma once

#include "analytics/contexts/BaseContext.h"

namespace contexts::velmora::meeting {

class MeetingBase : public BaseContext
{
public:
    explicit MeetingBase(const std::string &version)
        : BaseContext("com.orvanta.velmora", "ctx-meeting", version)
    {
    }
};

namespace v1_0_0 {

class Meeting : public MeetingBase
{
public:
    // lobby, local and moderator are three bools in a row; passing them in another order compiles
    // and mislabels the values.
    Meeting(const std::string &id, bool lobby, bool local, bool moderator, const std::string &kind, bool floating_id)
        : MeetingBase("1-0-0")
        , m_id(id)
        , m_lobby(lobby)
        , m_local(local)
        , m_moderator(moderator)
        , m_kind(kind)
        , m_floating_id(floating_id)
    {
    }

    nlohmann::json to_json() const override;

private:
    std::string m_id;
    bool m_lobby;
    bool m_local;
    bool m_moderator;
    std::string m_kind;
    bool m_floating_id;
};

} // namespace v1_0_0

namespace v1_1_0 {

class Meeting : public MeetingBase
{
public:
    // receiver_flavour goes before floating_id, not at the end, so a call moved over from 1-0-0
    // needs the new string put in ahead of its last argument.
    Meeting(const std::string &id, bool lobby, bool local, bool moderator, const std::string &kind,
            const std::string &receiver_flavour, bool floating_id)
        : MeetingBase("1-1-0")
        , m_id(id)
        , m_lobby(lobby)
        , m_local(local)
        , m_moderator(moderator)
        , m_kind(kind)
        , m_receiver_flavour(receiver_flavour)
        , m_floating_id(floating_id)
    {
    }

    nlohmann::json to_json() const override;

private:
    std::string m_id;
    bool m_lobby;
    bool m_local;
    bool m_moderator;
    std::string m_kind;
    std::string m_receiver_flavour;
    bool m_floating_id;
};

} // namespace v1_1_0

} // namespace contexts::velmora::meeting

#include "xmpp/iq/signaling/LobbyIqs.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

using signaling_detail::printMember;

const char *DropFromLobbyRequestIq::ELEMENT_NAME = "drop-from-lobby-request";
const char *DropFromLobbyRequestIq::UID_ATTR_NAME = "uid";
const char *LobbyUserIq::UID_ATTR_NAME = "uid";
const char *LobbyUserIq::NAME_ATTR_NAME = "name";
const char *LobbyUserAddIq::ELEMENT_NAME = "lobby-user-add";
const char *LobbyUserRemoveIq::ELEMENT_NAME = "lobby-user-remove";

DropFromLobbyRequestIq::DropFromLobbyRequestIq()
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
{
}

bool DropFromLobbyRequestIq::isDropFromLobbyRequestIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {UID_ATTR_NAME});
}

VelmoraSignalingIq::Fields DropFromLobbyRequestIq::fields()
{
    return {{UID_ATTR_NAME, &m_uid}};
}

LobbyUserIq::LobbyUserIq(const char *memberName)
    : VelmoraSignalingIq(memberName, QXmppIq::Set)
{
}

VelmoraSignalingIq::Fields LobbyUserIq::fields()
{
    return {{UID_ATTR_NAME, &m_uid}, {NAME_ATTR_NAME, &m_name}};
}

bool LobbyUserIq::isLobbyUserIq(const QDomElement &iq, const char *memberName)
{
    return isMemberIq(iq, memberName, {UID_ATTR_NAME, NAME_ATTR_NAME});
}

QDebug operator<<(QDebug debug, const DropFromLobbyRequestIq &iq)
{
    return printMember(debug, iq, "Drop From Lobby Request", {{"uid: ", iq.uid()}});
}

QDebug operator<<(QDebug debug, const LobbyUserAddIq &iq)
{
    return printMember(debug, iq, "Lobby User Add", {{"uid: ", iq.uid()}, {"name: ", iq.name()}});
}

QDebug operator<<(QDebug debug, const LobbyUserRemoveIq &iq)
{
    return printMember(debug, iq, "Lobby User Rem", {{"uid: ", iq.uid()}, {"name: ", iq.name()}});
}

} // namespace xmpp::iq

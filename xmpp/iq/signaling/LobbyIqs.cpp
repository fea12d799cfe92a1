/*
 * Implements the lobby messages: names on the wire, member tests, tables and debug output. Adding
 * and removing a user share LobbyUserIq's table and test and differ in the element name passed in,
 * whereas the drop request stands alone with just a uid.
 */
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
    static const QStringList required = attributeNames({UID_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

const VelmoraSignalingIq::Fields &DropFromLobbyRequestIq::fields() const
{
    static const Fields table{{UID_ATTR_NAME, &DropFromLobbyRequestIq::m_uid}};
    return table;
}

LobbyUserIq::LobbyUserIq(const char *memberName)
    : VelmoraSignalingIq(memberName, QXmppIq::Set)
{
}

const VelmoraSignalingIq::Fields &LobbyUserIq::fields() const
{
    // One table serves both subclasses, since it points at members of their common base.
    static const Fields table{{UID_ATTR_NAME, &LobbyUserIq::m_uid}, {NAME_ATTR_NAME, &LobbyUserIq::m_name}};
    return table;
}

bool LobbyUserIq::isLobbyUserIq(const QDomElement &iq, const char *memberName)
{
    // The name is required even for a removal, so a lobby-user-remove with only a uid is not
    // recognized.
    static const QStringList required = attributeNames({UID_ATTR_NAME, NAME_ATTR_NAME});
    return isMemberIq(iq, memberName, required);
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
    // The title is shortened to "Rem", so searching a log for "Lobby User Remove" finds nothing.
    return printMember(debug, iq, "Lobby User Rem", {{"uid: ", iq.uid()}, {"name: ", iq.name()}});
}

} // namespace xmpp::iq

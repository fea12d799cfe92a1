#include "xmpp/iq/signaling/LobbyIqs.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *DropFromLobbyRequestIq::ELEMENT_NAME = "drop-from-lobby-request";
const char *DropFromLobbyRequestIq::UID_ATTR_NAME = "uid";

DropFromLobbyRequestIq::DropFromLobbyRequestIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool DropFromLobbyRequestIq::isDropFromLobbyRequestIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {UID_ATTR_NAME});
}

void DropFromLobbyRequestIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_uid = member.attribute(UID_ATTR_NAME);
}

void DropFromLobbyRequestIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, UID_ATTR_NAME, m_uid);
    closeMember(writer);
}

bool DropFromLobbyRequestIq::operator==(const DropFromLobbyRequestIq &other) const
{
    return headEquals(other) && m_uid == other.m_uid;
}

QDebug operator<<(QDebug debug, const DropFromLobbyRequestIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Drop From Lobby Request");
    debug << "uid: " << iq.uid() << "\n";
    return debug;
}

const char *LobbyUserAddIq::ELEMENT_NAME = "lobby-user-add";
const char *LobbyUserAddIq::UID_ATTR_NAME = "uid";
const char *LobbyUserAddIq::NAME_ATTR_NAME = "name";

LobbyUserAddIq::LobbyUserAddIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool LobbyUserAddIq::isLobbyUserAddIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {UID_ATTR_NAME, NAME_ATTR_NAME});
}

void LobbyUserAddIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_uid = member.attribute(UID_ATTR_NAME);
    m_name = member.attribute(NAME_ATTR_NAME);
}

void LobbyUserAddIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, UID_ATTR_NAME, m_uid);
    writeTextAttribute(writer, NAME_ATTR_NAME, m_name);
    closeMember(writer);
}

bool LobbyUserAddIq::operator==(const LobbyUserAddIq &other) const
{
    return headEquals(other) && m_uid == other.m_uid && m_name == other.m_name;
}

QDebug operator<<(QDebug debug, const LobbyUserAddIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Lobby User Add");
    debug << "uid: " << iq.uid() << "\n";
    debug << "name: " << iq.name() << "\n";
    return debug;
}

const char *LobbyUserRemoveIq::ELEMENT_NAME = "lobby-user-remove";
const char *LobbyUserRemoveIq::UID_ATTR_NAME = "uid";
const char *LobbyUserRemoveIq::NAME_ATTR_NAME = "name";

LobbyUserRemoveIq::LobbyUserRemoveIq()
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
{
}

bool LobbyUserRemoveIq::isLobbyUserRemoveIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {UID_ATTR_NAME, NAME_ATTR_NAME});
}

void LobbyUserRemoveIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_uid = member.attribute(UID_ATTR_NAME);
    m_name = member.attribute(NAME_ATTR_NAME);
}

void LobbyUserRemoveIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, UID_ATTR_NAME, m_uid);
    writeTextAttribute(writer, NAME_ATTR_NAME, m_name);
    closeMember(writer);
}

bool LobbyUserRemoveIq::operator==(const LobbyUserRemoveIq &other) const
{
    return headEquals(other) && m_uid == other.m_uid && m_name == other.m_name;
}

QDebug operator<<(QDebug debug, const LobbyUserRemoveIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Lobby User Rem");
    debug << "uid: " << iq.uid() << "\n";
    debug << "name: " << iq.name() << "\n";
    return debug;
}

} // namespace xmpp::iq

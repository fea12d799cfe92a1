/*
 * Wraps a LobbyMetaElement in the meetings head and leaves the block's own reading and writing to
 * it. This class adds the stanza test, the get type and the head's timestamp, set at construction.
 */
#include "xmpp/iq/meetings/LobbyMetaIq.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

LobbyMetaIq::LobbyMetaIq()
    : MeetingsIq(QXmppIq::Get, QDateTime::currentDateTime())
{
}

LobbyMetaIq::~LobbyMetaIq() = default;

bool LobbyMetaIq::isLobbyMetaIq(const QDomElement &iq)
{
    return isMember(iq, LobbyMetaElement::ELEMENT_NAME, {QString::fromLatin1(LobbyMetaElement::MEETINGID_ATTR_NAME)});
}

void LobbyMetaIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    // The element's parse looks for its block among the children of what it is given, so it gets
    // the head, not the stanza.
    m_lobbyMetaElement.parse(meetingsElement(iq));
}

void LobbyMetaIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    m_lobbyMetaElement.toXml(writer);
    writeXMLTail(writer);
}

QDebug operator<<(QDebug debug, const LobbyMetaIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Lobby Meta IQ: " << '\n' << iq.lobbyMetaElement();
    return debug;
}

} // namespace xmpp::iq

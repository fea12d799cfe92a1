#include "xmpp/iq/meetings/JoinLobbyIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const JoinLobbyIq::ELEMENT_NAME = "join-lobby";
const char *const JoinLobbyIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *const JoinLobbyIq::BRANDING_ATTR_NAME = "branding";
const char *const JoinLobbyIq::NAME_ELEMENT = "name";

JoinLobbyIq::JoinLobbyIq(const QString &meetingId, const QString &branding, const QString &name)
    : MeetingsIq(QXmppIq::Set, QDateTime::currentDateTime())
    , m_meetingId(meetingId)
    , m_branding(branding)
    , m_name(name)
{
}

JoinLobbyIq::~JoinLobbyIq() = default;

bool JoinLobbyIq::isJoinLobbyIq(const QDomElement &iq)
{
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME), QString::fromLatin1(BRANDING_ATTR_NAME)})
        && !firstChildNamed(memberElement(iq, ELEMENT_NAME), QString::fromLatin1(NAME_ELEMENT)).isNull();
}

void JoinLobbyIq::parseElementFromChild(const QDomElement &iq)
{
    if (!parseHeadElement(iq))
        return;
    const QDomElement member = memberElement(iq, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_meetingId = member.attribute(QString::fromLatin1(MEETINGID_ATTR_NAME));
    m_branding = member.attribute(QString::fromLatin1(BRANDING_ATTR_NAME));
    const QDomElement name = firstChildNamed(member, QString::fromLatin1(NAME_ELEMENT));
    if (!name.isNull())
        m_name = name.text();
}

void JoinLobbyIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    writeXMLHead(writer);
    writer->writeStartElement(QString::fromLatin1(ELEMENT_NAME));
    writeTextAttribute(writer, QString::fromLatin1(MEETINGID_ATTR_NAME), m_meetingId);
    writeTextAttribute(writer, QString::fromLatin1(BRANDING_ATTR_NAME), m_branding);
    writer->writeTextElement(QString::fromLatin1(NAME_ELEMENT), xmlSafe(m_name));
    writer->writeEndElement();
    writeXMLTail(writer);
}

QDebug operator<<(QDebug debug, const JoinLobbyIq &iq)
{
    using namespace meetings_detail;
    QDebugStateSaver saver(debug);
    debug.nospace().noquote();
    debugEnvelope(debug, "Join Lobby IQ: ", iq.IQTypeString(), iq);
    debugLine(debug, "ts", tsToText(iq.ts()));
    debugLine(debug, "meetingId", iq.meetingId());
    debugLine(debug, "branding", iq.branding());
    debugLine(debug, "name", iq.name());
    return debug;
}

} // namespace xmpp::iq

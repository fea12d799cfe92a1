/*
 * Turns a receiver-jid answer into XML and back, recognises one on arrival and prints it for the
 * log. The five attributes travel through the tables handed to parseMember and openMember, while
 * the child elements are left to parseServices, writeServices and m_lobbyElement. Reading and
 * writing share the attribute constants but not the tables, so a new attribute has to be added to
 * both, and to the printer if it is to be logged.
 */
#include "xmpp/iq/meetings/ReceiverJidIq.h"

#include "xmpp/iq/meetings/MeetingsXml.h"

namespace xmpp::iq {

const char *const ReceiverJidIq::ELEMENT_NAME = "receiver-jid";
const char *const ReceiverJidIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *const ReceiverJidIq::MEETING_UUID_ATTR_NAME = "meeting-unique-id";
const char *const ReceiverJidIq::RECEIVERJID_ATTR_NAME = "receiver-jid";
const char *const ReceiverJidIq::STATUS_ATTR_NAME = "status";
const char *const ReceiverJidIq::BRANDING_ATTR_NAME = "branding";
const char *const ReceiverJidIq::SERVICES_ELEMENT = "services";
const char *const ReceiverJidIq::SERVICE_ELEMENT = "service";
const char *const ReceiverJidIq::SERVICE_NAME_ATTR = "name";
const char *const ReceiverJidIq::SERVICE_HOST_ATTR = "host";
const char *const ReceiverJidIq::SERVICE_PORT_ATTR = "port";

// The time is taken from the local clock at construction. lobbySize is not kept on its own but
// becomes the size of m_lobbyElement.
ReceiverJidIq::ReceiverJidIq(const QString &meetingId, const QString &meetingUuid, const QString &receiverJid,
                             const QString &status, const QString &branding, const int &lobbySize)
    : MeetingsIq(QXmppIq::Result, QDateTime::currentDateTime())
    , m_meetingId(meetingId)
    , m_meetingUuid(meetingUuid)
    , m_receiverJid(receiverJid)
    , m_status(status)
    , m_branding(branding)
    , m_lobbyElement(lobbySize)
{
}

ReceiverJidIq::~ReceiverJidIq() = default;

bool ReceiverJidIq::isReceiverJidIq(const QDomElement &iq)
{
    // The uuid, receiver jid and branding are not demanded, so an answer without them is still
    // recognised.
    return isMember(iq, ELEMENT_NAME, {QString::fromLatin1(MEETINGID_ATTR_NAME), QString::fromLatin1(STATUS_ATTR_NAME)});
}

void ReceiverJidIq::parseElementFromChild(const QDomElement &iq)
{
    const QDomElement member = parseMember(iq, ELEMENT_NAME,
                                           {{MEETINGID_ATTR_NAME, &m_meetingId},
                                            {MEETING_UUID_ATTR_NAME, &m_meetingUuid},
                                            {RECEIVERJID_ATTR_NAME, &m_receiverJid},
                                            {STATUS_ATTR_NAME, &m_status},
                                            {BRANDING_ATTR_NAME, &m_branding}});
    // Without a member element there are no children to read, and the services and lobby keep what
    // they held before.
    if (member.isNull())
        return;
    // The services found are appended, so entries already in m_services stay in front of them.
    meetings_detail::parseServices(member, &m_services);
    m_lobbyElement.parse(member);
}

void ReceiverJidIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    // The element stays open after its attributes so that the services and the lobby nest inside
    // it; closeMember has to come last.
    openMember(writer, ELEMENT_NAME,
               {{MEETINGID_ATTR_NAME, m_meetingId},
                {MEETING_UUID_ATTR_NAME, m_meetingUuid},
                {RECEIVERJID_ATTR_NAME, m_receiverJid},
                {STATUS_ATTR_NAME, m_status},
                {BRANDING_ATTR_NAME, m_branding}});
    meetings_detail::writeServices(writer, m_services);
    m_lobbyElement.toXml(writer);
    closeMember(writer);
}

QDebug operator<<(QDebug debug, const ReceiverJidIq &iq)
{
    using namespace meetings_detail;
    // debugMember switches off spaces and quotes, and this restores the caller's settings on
    // return.
    QDebugStateSaver saver(debug);
    debugMember(debug, "Receiver Jid IQ: ", iq,
                {{"meetingId", iq.meetingId()},
                 {"meetingUuid", iq.meetingUuid()},
                 {"receiverJid", iq.receiverJid()},
                 {"status", iq.status()},
                 {"branding", iq.branding()}});
    // The services are a list, not a single label and value, so they are printed apart from the
    // lines above.
    debugServices(debug, iq.services());
    debugLine(debug, "lobbySize", QString::number(iq.lobbySize()));
    return debug;
}

} // namespace xmpp::iq

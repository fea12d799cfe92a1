/*
 * Recognises, reads, writes and prints the stanza that describes a newly created meeting. The text
 * attributes go through the table-driven helpers of MeetingsIq, while the expiry and the lobby
 * child are handled here because they are not plain text. Reading takes the head first, then the
 * member, then the lobby, and writing nests them in the same order.
 */
#include "xmpp/iq/meetings/MeetingCreatedIq.h"

#include "xmpp/iq/common/IqXml.h"
#include "xmpp/iq/meetings/MeetingsXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *const MeetingCreatedIq::ELEMENT_NAME = "meeting-created";
const char *const MeetingCreatedIq::EXPIRY_ATTR_NAME = "expiry-ts";
const char *const MeetingCreatedIq::MEETINGID_ATTR_NAME = "meeting-id";
const char *const MeetingCreatedIq::MEETING_UUID_ATTR_NAME = "meeting-unique-id";
const char *const MeetingCreatedIq::MUCJID_ATTR_NAME = "muc-jid";
const char *const MeetingCreatedIq::BRANDING_ATTR_NAME = "branding";

// The head's timestamp is the moment of construction and has nothing to do with expiry. lobbySize
// goes straight into the lobby element.
MeetingCreatedIq::MeetingCreatedIq(const QDateTime &expiry, const QString &meetingId, const QString &meetingUuid,
                                   const QString &mucJid, const QString &branding, const int &lobbySize)
    : MeetingsIq(QXmppIq::Result, QDateTime::currentDateTime())
    , m_expiry(expiry)
    , m_meetingId(meetingId)
    , m_meetingUuid(meetingUuid)
    , m_mucJid(mucJid)
    , m_branding(branding)
    , m_lobbyElement(lobbySize)
{
}

MeetingCreatedIq::~MeetingCreatedIq() = default;

bool MeetingCreatedIq::isMeetingCreatedIq(const QDomElement &iq)
{
    // The unique id and branding are not required, so a stanza that passes may leave both empty
    // after parsing.
    return isMember(iq, ELEMENT_NAME,
                    {QString::fromLatin1(EXPIRY_ATTR_NAME), QString::fromLatin1(MEETINGID_ATTR_NAME),
                     QString::fromLatin1(MUCJID_ATTR_NAME)});
}

void MeetingCreatedIq::parseElementFromChild(const QDomElement &iq)
{
    // Each pair names an attribute and the field it fills. The expiry is missing from the table
    // because its field is a QDateTime, not a QString.
    const QDomElement member = parseMember(iq, ELEMENT_NAME,
                                           {{MEETINGID_ATTR_NAME, &m_meetingId},
                                            {MEETING_UUID_ATTR_NAME, &m_meetingUuid},
                                            {MUCJID_ATTR_NAME, &m_mucJid},
                                            {BRANDING_ATTR_NAME, &m_branding}});
    // Null means no head or no such member. The expiry, the text fields and the lobby then keep
    // their values, though the head's ts may already have been read.
    if (member.isNull())
        return;
    m_expiry = tsFromText(member.attribute(QString::fromLatin1(EXPIRY_ATTR_NAME)));
    m_lobbyElement.parse(member);
}

void MeetingCreatedIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    // The expiry's text is never empty, so it is always written.
    openMember(writer, ELEMENT_NAME,
               {{EXPIRY_ATTR_NAME, tsToText(m_expiry)},
                {MEETINGID_ATTR_NAME, m_meetingId},
                {MEETING_UUID_ATTR_NAME, m_meetingUuid},
                {MUCJID_ATTR_NAME, m_mucJid},
                {BRANDING_ATTR_NAME, m_branding}});
    // Must come between openMember and closeMember, so that the lobby becomes a child of the
    // member and not of the head.
    m_lobbyElement.toXml(writer);
    // Ends two elements, the member and the head.
    closeMember(writer);
}

QDebug operator<<(QDebug debug, const MeetingCreatedIq &iq)
{
    // printMember writes the envelope and ts first, then these lines in the order given. The
    // expiry is shown in its wire form.
    return meetings_detail::printMember(debug, "Meeting Created IQ: ", iq,
                                         {{"expiry", tsToText(iq.expiry())},
                                          {"meetingId", iq.meetingId()},
                                          {"meetingUuid", iq.meetingUuid()},
                                          {"mucJid", iq.mucJid()},
                                          {"branding", iq.branding()},
                                          {"lobbySize", QString::number(iq.lobbyElement().size())}});
}

} // namespace xmpp::iq

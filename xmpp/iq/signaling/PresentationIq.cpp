#include "xmpp/iq/signaling/PresentationIq.h"

#include "xmpp/iq/common/IqXml.h"

#include <QXmlStreamWriter>

namespace xmpp::iq {

const char *PresentationIq::ELEMENT_NAME = "presentation";
const char *PresentationIq::MESSAGE_ATTR_NAME = "message";
const char *PresentationIq::PRESENTATIONID_ATTR_NAME = "presentationId";
const char *PresentationIq::QUALITY_ATTR_NAME = "quality";
const char *PresentationIq::SHARE_AUDIO_ATTR_NAME = "share-audio";
const char *PresentationIq::USERS_ATTR_NAME = "users";
const char *PresentationIq::USER_ATTR_NAME = "user";

PresentationIq::PresentationIq(const QString &message, const QString &presentationId, const QString &quality,
                               const bool &shareAudio)
    : VelmoraSignalingIq(QXmppIq::Set, QDateTime::currentDateTime())
    , m_message(message)
    , m_presentationId(presentationId)
    , m_quality(quality)
    , m_shareAudio(shareAudio)
{
}

bool PresentationIq::isPresentationIq(const QDomElement &iq)
{
    return isMemberIq(iq, ELEMENT_NAME, {MESSAGE_ATTR_NAME, PRESENTATIONID_ATTR_NAME});
}

void PresentationIq::parseElementFromChild(const QDomElement &element)
{
    const QDomElement member = parseMemberElement(element, ELEMENT_NAME);
    if (member.isNull())
        return;
    m_message = member.attribute(MESSAGE_ATTR_NAME);
    m_presentationId = member.attribute(PRESENTATIONID_ATTR_NAME);
    m_quality = member.attribute(QUALITY_ATTR_NAME);
    m_shareAudio = readBool(member.attribute(SHARE_AUDIO_ATTR_NAME));
    // From the first "user" on, every following sibling is taken as an entry, whatever
    // its name; peers write nothing else in there.
    const QDomElement users = firstChildNamed(member, USERS_ATTR_NAME);
    for (QDomElement user = firstChildNamed(users, USER_ATTR_NAME); !user.isNull(); user = user.nextSiblingElement()) {
        PresentationUserElement entry;
        entry.parse(user);
        m_users.append(entry);
    }
}

void PresentationIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer, ELEMENT_NAME);
    writeTextAttribute(writer, MESSAGE_ATTR_NAME, m_message);
    writeTextAttribute(writer, PRESENTATIONID_ATTR_NAME, m_presentationId);
    writeTextAttribute(writer, QUALITY_ATTR_NAME, m_quality);
    writeBoolAttribute(writer, SHARE_AUDIO_ATTR_NAME, m_shareAudio);
    writer->writeStartElement(USERS_ATTR_NAME);
    for (const PresentationUserElement &user : m_users)
        user.toXml(writer, true);
    writer->writeEndElement();
    closeMember(writer);
}

bool PresentationIq::operator==(const PresentationIq &other) const
{
    return headEquals(other) && m_message == other.m_message && m_presentationId == other.m_presentationId
        && m_quality == other.m_quality && m_shareAudio == other.m_shareAudio && m_users == other.m_users;
}

QDebug operator<<(QDebug debug, const PresentationIq &iq)
{
    QDebugStateSaver saver(debug);
    debug.nospace();
    iq.debugHead(debug, "Presentation");
    debug << "message: " << iq.message() << "\n";
    debug << "presentationId: " << iq.presentationId() << "\n";
    debug << "quality: " << iq.quality() << "\n";
    debug << "share-audio: " << iq.shareAudio() << "\n";
    debug << "Presentation users:\n";
    for (const PresentationUserElement &user : iq.users())
        debug << user << "\n";
    return debug;
}

} // namespace xmpp::iq

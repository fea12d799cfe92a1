/*
 * Implements the presentation message, which has four attributes and a nested list of users. The
 * attributes go through the table in fields(), as in the simpler messages, but the list does not
 * fit there, so reading, writing and printing each handle it in an extra step.
 */
#include "xmpp/iq/signaling/PresentationIq.h"

#include "xmpp/iq/signaling/SignalingDebug.h"

namespace xmpp::iq {

const char *PresentationIq::ELEMENT_NAME = "presentation";
const char *PresentationIq::MESSAGE_ATTR_NAME = "message";
// Spelled in camel case, unlike "share-audio". XML names are case-sensitive, so "presentation-id"
// would not match.
const char *PresentationIq::PRESENTATIONID_ATTR_NAME = "presentationId";
const char *PresentationIq::QUALITY_ATTR_NAME = "quality";
const char *PresentationIq::SHARE_AUDIO_ATTR_NAME = "share-audio";
const char *PresentationIq::USERS_ATTR_NAME = "users";
const char *PresentationIq::USER_ATTR_NAME = "user";

PresentationIq::PresentationIq(const QString &message, const QString &presentationId, const QString &quality,
                               const bool &shareAudio)
    : VelmoraSignalingIq(ELEMENT_NAME, QXmppIq::Set)
    , m_message(message)
    , m_presentationId(presentationId)
    , m_quality(quality)
    , m_shareAudio(shareAudio)
{
}

bool PresentationIq::isPresentationIq(const QDomElement &iq)
{
    // Quality, share-audio and the users are not required, so a stanza without them still counts
    // as a presentation.
    static const QStringList required = attributeNames({MESSAGE_ATTR_NAME, PRESENTATIONID_ATTR_NAME});
    return isMemberIq(iq, ELEMENT_NAME, required);
}

void PresentationIq::parseElementFromChild(const QDomElement &element)
{
    // Reads the attributes and returns the member element, in which the users are then looked up.
    // If it is null, m_users is left untouched.
    const QDomElement member = parseMember(element);
    if (!member.isNull())
        parseRecords(member, USERS_ATTR_NAME, USER_ATTR_NAME, &m_users);
}

void PresentationIq::toXmlElementFromChild(QXmlStreamWriter *writer) const
{
    openMember(writer);
    // Must come between opening and closing, so that the users end up inside the member element,
    // where parsing looks for them.
    writeRecords(writer, USERS_ATTR_NAME, m_users);
    closeMember(writer);
}

const VelmoraSignalingIq::Fields &PresentationIq::fields() const
{
    static const Fields table{{MESSAGE_ATTR_NAME, &PresentationIq::m_message},
                              {PRESENTATIONID_ATTR_NAME, &PresentationIq::m_presentationId},
                              {QUALITY_ATTR_NAME, &PresentationIq::m_quality},
                              {SHARE_AUDIO_ATTR_NAME, &PresentationIq::m_shareAudio}};
    return table;
}

QDebug operator<<(QDebug debug, const PresentationIq &iq)
{
    // Restores the caller's stream settings on return, whatever the printing below changes.
    QDebugStateSaver saver(debug);
    signaling_detail::debugMember(debug, iq, "Presentation",
                                  {{"message: ", iq.message()},
                                   {"presentationId: ", iq.presentationId()},
                                   {"quality: ", iq.quality()},
                                   {"share-audio: ", iq.shareAudio()}});
    debug << "Presentation users:\n";
    for (const PresentationUserElement &user : iq.users())
        debug << user << "\n";
    return debug;
}

} // namespace xmpp::iq

#pragma once

#include "xmpp/iq/meetings/MeetingsIq.h"

namespace xmpp::iq {

// Base of the members made of the meeting id alone, <member meeting-id="..."/>:
// terminate-meeting, meeting-terminated, exit-lobby and request-lobby-meta.
class MeetingIdIq : public MeetingsIq
{
public:
    static const char *const MEETINGID_ATTR_NAME; // "meeting-id"

    ~MeetingIdIq() override;

    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }

protected:
    // memberName is the member's static ELEMENT_NAME.
    MeetingIdIq(const char *memberName, QXmppIq::Type type, const QString &meetingId);
    MeetingIdIq(const MeetingIdIq &) = default;
    MeetingIdIq &operator=(const MeetingIdIq &) = default;

    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    const char *m_memberName;
    QString m_meetingId;
};

} // namespace xmpp::iq

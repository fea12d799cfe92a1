#pragma once

#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// The meetings service's notice that a meeting has ended (type set).
class MeetingTerminatedIq : public MeetingsIq
{
public:
    static const char *const ELEMENT_NAME;        // "meeting-terminated"
    static const char *const MEETINGID_ATTR_NAME; // "meeting-id"

    explicit MeetingTerminatedIq(const QString &meetingId = QString());
    ~MeetingTerminatedIq() override;

    // Needs "meeting-id" (presence alone counts).
    static bool isMeetingTerminatedIq(const QDomElement &iq);

    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_meetingId;
};

QDebug operator<<(QDebug debug, const MeetingTerminatedIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MeetingTerminatedIq)

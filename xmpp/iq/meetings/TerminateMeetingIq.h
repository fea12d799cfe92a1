#pragma once

#include "xmpp/iq/meetings/MeetingsIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// Asks the meetings service to end a meeting (type set).
class TerminateMeetingIq : public MeetingsIq
{
public:
    static const char *const ELEMENT_NAME;        // "terminate-meeting"
    static const char *const MEETINGID_ATTR_NAME; // "meeting-id"

    explicit TerminateMeetingIq(const QString &meetingId = QString());
    ~TerminateMeetingIq() override;

    // Needs "meeting-id" (presence alone counts).
    static bool isTerminateMeetingIq(const QDomElement &iq);

    const QString &meetingId() const { return m_meetingId; }
    void setMeetingId(const QString &meetingId) { m_meetingId = meetingId; }

protected:
    void parseElementFromChild(const QDomElement &iq) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QString m_meetingId;
};

QDebug operator<<(QDebug debug, const TerminateMeetingIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::TerminateMeetingIq)

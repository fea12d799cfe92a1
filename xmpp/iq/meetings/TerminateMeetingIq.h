#pragma once

#include "xmpp/iq/meetings/MeetingIdIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// Asks the meetings service to end a meeting (type set).
class TerminateMeetingIq : public MeetingIdIq
{
public:
    static const char *const ELEMENT_NAME; // "terminate-meeting"

    explicit TerminateMeetingIq(const QString &meetingId = QString());
    ~TerminateMeetingIq() override;

    // Needs "meeting-id" (presence alone counts).
    static bool isTerminateMeetingIq(const QDomElement &iq);
};

QDebug operator<<(QDebug debug, const TerminateMeetingIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::TerminateMeetingIq)

#pragma once

#include "xmpp/iq/meetings/MeetingIdIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// The meetings service's notice that a meeting has ended (type set).
class MeetingTerminatedIq : public MeetingIdIq
{
public:
    static const char *const ELEMENT_NAME; // "meeting-terminated"

    explicit MeetingTerminatedIq(const QString &meetingId = QString());
    ~MeetingTerminatedIq() override;

    // Needs "meeting-id" (presence alone counts).
    static bool isMeetingTerminatedIq(const QDomElement &iq);
};

QDebug operator<<(QDebug debug, const MeetingTerminatedIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MeetingTerminatedIq)

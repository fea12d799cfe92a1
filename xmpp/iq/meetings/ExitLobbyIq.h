#pragma once

#include "xmpp/iq/meetings/MeetingIdIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// Leaves a meeting's lobby (type set).
class ExitLobbyIq : public MeetingIdIq
{
public:
    static const char *const ELEMENT_NAME; // "exit-lobby"

    explicit ExitLobbyIq(const QString &meetingId = QString());
    ~ExitLobbyIq() override;

    // Needs "meeting-id" (presence alone counts).
    static bool isExitLobbyIq(const QDomElement &iq);
};

QDebug operator<<(QDebug debug, const ExitLobbyIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::ExitLobbyIq)

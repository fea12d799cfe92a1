#pragma once

#include "xmpp/iq/meetings/LobbyDepartureIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// The meetings service's answer to exit-lobby (type get).
class LobbyExitedIq : public LobbyDepartureIq
{
public:
    static const char *const ELEMENT_NAME; // "lobby-exited"

    LobbyExitedIq(const QString &meetingId = QString(), const QString &clientJid = QString(), const QString &method = QString());
    ~LobbyExitedIq() override;

    // Needs "meeting-id" (presence alone counts).
    static bool isLobbyExitedIq(const QDomElement &iq);
};

QDebug operator<<(QDebug debug, const LobbyExitedIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::LobbyExitedIq)

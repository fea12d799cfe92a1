#pragma once

#include "xmpp/iq/meetings/LobbyDepartureIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// The meetings service's notice that a member was removed from the lobby (type set).
class DroppedFromLobbyIq : public LobbyDepartureIq
{
public:
    static const char *const ELEMENT_NAME; // "dropped-from-lobby"

    DroppedFromLobbyIq(const QString &meetingId = QString(), const QString &clientJid = QString(), const QString &method = QString());
    ~DroppedFromLobbyIq() override;

    // Needs "meeting-id" (presence alone counts).
    static bool isDroppedFromLobbyIq(const QDomElement &iq);
};

QDebug operator<<(QDebug debug, const DroppedFromLobbyIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::DroppedFromLobbyIq)

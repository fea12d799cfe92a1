#pragma once

#include "xmpp/iq/meetings/MeetingIdIq.h"

#include <QDebug>
#include <QMetaType>

namespace xmpp::iq {

// Asks for the lobby metadata of a meeting (type get).
class RequestLobbyMetaIq : public MeetingIdIq
{
public:
    static const char *const ELEMENT_NAME; // "request-lobby-meta"

    explicit RequestLobbyMetaIq(const QString &meetingId = QString());
    ~RequestLobbyMetaIq() override;

    // Needs "meeting-id" (presence alone counts).
    static bool isRequestLobbyMetaIq(const QDomElement &iq);
};

QDebug operator<<(QDebug debug, const RequestLobbyMetaIq &iq);

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::RequestLobbyMetaIq)

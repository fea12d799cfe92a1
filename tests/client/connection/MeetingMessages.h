#pragma once

#include "client/sessions/Session.h"
#include "client/sessions/WebRTCSession.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSharedPointer>
#include <QString>
#include <QUuid>

// What the receiver says on the join road over the LAN WebSocket, as the tests that play
// it with the recording messenger deliver it, and the call factory that keeps the local
// session from making a call (the tests play its states).
namespace meetingmessages {

inline const QString kReceiver = QStringLiteral("admin-receiver");

// The receiver's answer to the local subscription ("ok" lets the client join).
inline QJsonObject subscription(const QString &state)
{
    return {{"subject", "local-subscription"}, {"localSubscription", QJsonObject{{"state", state}}}};
}

// The receiver's confirmation of a join: the participants' nodes, the meeting's modes and
// whatever limitations are given (each a key of the message).
inline QJsonObject connectedAnswer(const QJsonArray &nodes = {}, const QJsonObject &limitations = {})
{
    QJsonObject answer{{"subject", "connected_to_velmora"},
                       {"meeting-unique-id", "mu-1"},
                       {"lobbyMode", false},
                       {"moderatorMode", false},
                       {"body", QJsonObject{{"nodes", nodes}}}};
    for (auto it = limitations.constBegin(); it != limitations.constEnd(); ++it)
        answer.insert(it.key(), it.value());
    return answer;
}

inline QJsonObject receiverNode()
{
    return {{"uid", kReceiver}, {"name", "Room"}, {"deviceType", "desktop"}, {"receiver", true}};
}

inline QJsonObject participantNode(const QString &uid, bool presenting)
{
    return {{"uid", uid}, {"name", uid}, {"deviceType", "desktop"}, {"deviceOS", "linux"}, {"activeDisplay", presenting}};
}

// Gives the local session a call factory that makes no call; false when it is not the
// WebRTC session the connection makes.
inline bool withoutCall(corvane::Session *session)
{
    auto *webrtc = qobject_cast<corvane::WebRTCSession *>(session);
    if (!webrtc)
        return false;
    webrtc->setCallHooks({[](const QUuid &) { return QSharedPointer<radov::Call>(); }, {}});
    return true;
}

} // namespace meetingmessages

#pragma once

#include "radov/src/SignalingInterface.h"

#include <QJsonObject>

namespace corvane {

// The signalling transport the calls of the WebRTC wrapper talk through: each operation
// a call invokes becomes one JSON signalling message, emitted through send(). The
// WebRTCSignaling that owns this object addresses the message and hands it to the
// messenger, and tells when a hang-up has been handed over; it also raises the received
// signals of the base for messages from the far end. Holds no state.
class RADOVSignalingImp : public radov::SignalingInterface
{
    Q_OBJECT

public:
    explicit RADOVSignalingImp(QObject *parent = nullptr);

    void ice(const QUuid &callId, int sdpMLineIndex, const QString &sdpMid, const QString &candidate) override;
    void sdp(const QUuid &callId, const QString &type, const QString &sdp) override;
    void callUp(const QUuid &callId) override;
    void hangUp(const QUuid &callId) override;
    void acceptCall(const QUuid &callId) override;
    void trackUuid(const QUuid &callId, const QString &id, const QString &uuid,
                   const QString &mediaStreamId) override;
    void sendFile(const QUuid &callId, const QUuid &fileId) override;
    void acceptFile(const QUuid &callId, const QUuid &fileId) override;
    void rejectFile(const QUuid &callId, const QUuid &fileId) override;
    void cancelSendFile(const QUuid &callId, const QUuid &fileId) override;
    void cancelReceiveFile(const QUuid &callId, const QUuid &fileId) override;
    void sendMessage(const QJsonObject &message) override;

Q_SIGNALS:
    // One message, not yet addressed; emitted on the thread of the operation.
    void send(const QJsonObject &message);

private:
    void sendCallMessage(const QString &subject, const QUuid &callId);
    void sendFileMessage(const QString &subject, const QUuid &callId, const QUuid &fileId);
};

} // namespace corvane

#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>

namespace radov {

// The signalling transport of a call. The wrapper carries no signalling itself: each
// message for the far end leaves through one of these operations with the call id, and
// each message from the far end comes back as the matching signal, raised for every call
// (each call drops what is not addressed to it). Signals may be raised on any thread.
// One implementation object serves one call.
class SignalingInterface : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void ice(const QUuid &callId, int sdpMLineIndex, const QString &sdpMid, const QString &ice) = 0;
    // type is "offer" or "answer".
    virtual void sdp(const QUuid &callId, const QString &type, const QString &sdp) = 0;
    virtual void callUp(const QUuid &callId) = 0;
    virtual void hangUp(const QUuid &callId) = 0;
    virtual void acceptCall(const QUuid &callId) = 0;
    // Announces a local track just added, so the far end can tell its incoming tracks apart.
    virtual void trackUuid(const QUuid &callId, const QString &id, const QString &uuid,
                           const QString &mediaStreamId) = 0;
    virtual void sendFile(const QUuid &callId, const QUuid &fileId) = 0;
    virtual void acceptFile(const QUuid &callId, const QUuid &fileId) = 0;
    virtual void rejectFile(const QUuid &callId, const QUuid &fileId) = 0;
    virtual void cancelSendFile(const QUuid &callId, const QUuid &fileId) = 0;
    virtual void cancelReceiveFile(const QUuid &callId, const QUuid &fileId) = 0;
    // Handed to the transport unchanged; nothing answers it.
    virtual void sendMessage(const QJsonObject &message) = 0;

Q_SIGNALS:
    void iceReceived(const QUuid &callId, int sdpMLineIndex, const QString &sdpMid, const QString &ice);
    void sdpReceived(const QUuid &callId, const QString &type, const QString &sdp);
    void callUpReceived(const QUuid &callId);
    void hangUpReceived(const QUuid &callId);
    void acceptCallReceived(const QUuid &callId);
    void trackUuidReceived(const QUuid &callId, const QString &id, const QString &uuid,
                           const QString &mediaStreamId);
    void sendFileReceived(const QUuid &callId, const QUuid &fileId);
    void acceptFileReceived(const QUuid &callId, const QUuid &fileId);
    void rejectFileReceived(const QUuid &callId, const QUuid &fileId);
    void cancelSendFileReceived(const QUuid &callId, const QUuid &fileId);
    void cancelReceiveFileReceived(const QUuid &callId, const QUuid &fileId);
    // Raised by the implementation for every hangUp(): the message has been handed to its
    // transport (taken), or the transport would not take it. A call closes its peer
    // connection only then (waiting Call::kHangUpHandOverMs at most), so that the far end
    // hears of the end before it sees the media link close.
    void hangUpHandedOver(const QUuid &callId, bool taken);
};

} // namespace radov

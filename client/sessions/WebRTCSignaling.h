#pragma once

#include "client/sessions/SignalingInterface.h"

#include <QJsonObject>
#include <QSharedPointer>
#include <QString>

class QUuid;

namespace radov {
class SignalingInterface;
}

namespace corvane {

class ClientMessenger;
class RADOVSignalingImp;

// The signalling of the calls between one pair of sessions: src (the session this
// bridge speaks for) and dst (the far end). It owns the RADOVSignalingImp the calls are
// given, stamps every message that object emits with the pair's addresses and sends it
// through the messenger. In the other direction it takes the call, negotiation, track
// and file messages out of the signalling stream and raises the matching received
// signal of that object: call control, negotiation and track labels only when they come
// from dst to src, file messages and media-stream labels whoever they are for (the call
// drops a call id not its own).
//
// Main thread. Operations a call invokes on another thread reach the messenger queued
// on this object's thread.
class WebRTCSignaling : public SignalingInterface
{
    Q_OBJECT

public:
    explicit WebRTCSignaling(QObject *parent = nullptr);
    WebRTCSignaling(const QString &src, const QString &dst, QObject *parent = nullptr);
    ~WebRTCSignaling() override;

    void setSrc(const QString &src);
    void setDst(const QString &dst);
    QString src() const { return m_src; }
    QString dst() const { return m_dst; }

    // Shared with the calls given it; it outlives this bridge while a call holds it,
    // and then reaches nobody.
    QSharedPointer<RADOVSignalingImp> radovSignaling() const;

    void loadMessageHandlers() override;

public Q_SLOTS:
    // True when the messenger took the message.
    bool send(const QJsonObject &message) override;

Q_SIGNALS:
    // A "mediastream-label" message, whole.
    void mediaStreamLabel(const QJsonObject &mediaStreamLabelMessage);

private Q_SLOTS:
    void onSendMessage(const QJsonObject &message);

private:
    void negotiateReceived(const QJsonObject &message);
    void mediaStreamLabelReceived(const QJsonObject &message);
    void callUpReceived(const QJsonObject &message);
    void hangUpReceived(const QJsonObject &message);
    void acceptCallReceived(const QJsonObject &message);
    void trackUuidReceived(const QJsonObject &message);
    void sendFileReceived(const QJsonObject &message);
    void acceptFileReceived(const QJsonObject &message);
    void rejectFileReceived(const QJsonObject &message);
    void cancelSendFileReceived(const QJsonObject &message);
    void cancelReceiveFileReceived(const QJsonObject &message);

    using CallSignal = void (radov::SignalingInterface::*)(const QUuid &);
    using FileSignal = void (radov::SignalingInterface::*)(const QUuid &, const QUuid &);
    // Raise the signal with the message's call id (from the far end only), or with its
    // call and file ids (whoever the message is for).
    void relayCall(const char *handler, const QJsonObject &message, CallSignal signal);
    void relayFile(const char *handler, const QJsonObject &message, FileSignal signal);

    // Whether a message from source to dest comes from this pair's far end.
    bool isMine(const QString &source, const QString &dest) const;
    // The checks every handler but the media-stream label's makes first: an
    // implementation to emit through and, with addressed, the pair's addresses.
    bool accepts(const char *handler, const QJsonObject &message, bool addressed) const;

    QString m_src;
    QString m_dst;
    QSharedPointer<RADOVSignalingImp> m_radovSignaling;
    ClientMessenger *m_messenger = nullptr;
};

} // namespace corvane

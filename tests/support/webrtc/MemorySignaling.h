#pragma once

#include "radov/src/SignalingInterface.h"

#include <QJsonObject>
#include <QPointer>
#include <QStringList>

#include <functional>

namespace testsupport {

// One end of an in-memory signalling link between two calls of one process: each message
// sent here is raised as the matching signal at the other end, through the event loop as
// a network would deliver it. Every message sent is also written down ("sdp offer",
// "ice", "callUp", "trackUuid screen", ...). Dropping stops delivery (the far end hears
// nothing more).
class MemorySignaling : public radov::SignalingInterface
{
    Q_OBJECT

public:
    using radov::SignalingInterface::SignalingInterface;

    // Joins two ends both ways.
    static void link(MemorySignaling &one, MemorySignaling &other);

    void setDropping(bool dropping) { m_dropping = dropping; }
    // How a hang-up reaches the transport: at once (0, the default), after that many ms
    // of this thread's event loop (sent to the far end then), refused (-1: never sent),
    // or never (-2: held for good, as by a link that takes nothing). hangUpHandedOver
    // tells each but the last.
    static constexpr int kHangUpRefused = -1;
    static constexpr int kHangUpNeverTaken = -2;
    void setHangUpHandOver(int ms) { m_hangUpHandOverMs = ms; }
    // When the last hang-up was handed to the transport (steady clock, ms; -1 before any),
    // taken before hangUpHandedOver is raised: the call's own slot runs first and may
    // close its peer before a later slot could note the time.
    qint64 hangUpHandedOverAtMs() const { return m_hangUpHandedOverAtMs; }
    // Changes the SDP of every description sent from here on (type, text -> new text), as
    // a far end of another make would write it.
    void setSdpRewrite(std::function<QString(const QString &, const QString &)> rewrite)
    {
        m_sdpRewrite = std::move(rewrite);
    }
    QStringList sent() const { return m_sent; }
    // The names of the messages sent, without their details, in order.
    QStringList sentNames() const;
    void clearSent() { m_sent.clear(); }

    void ice(const QUuid &callId, int sdpMLineIndex, const QString &sdpMid, const QString &ice) override;
    void sdp(const QUuid &callId, const QString &type, const QString &sdp) override;
    void callUp(const QUuid &callId) override;
    void hangUp(const QUuid &callId) override;
    void acceptCall(const QUuid &callId) override;
    void trackUuid(const QUuid &callId, const QString &id, const QString &uuid, const QString &mediaStreamId) override;
    void sendFile(const QUuid &callId, const QUuid &fileId) override;
    void acceptFile(const QUuid &callId, const QUuid &fileId) override;
    void rejectFile(const QUuid &callId, const QUuid &fileId) override;
    void cancelSendFile(const QUuid &callId, const QUuid &fileId) override;
    void cancelReceiveFile(const QUuid &callId, const QUuid &fileId) override;
    void sendMessage(const QJsonObject &message) override;

private:
    qint64 m_hangUpHandedOverAtMs = -1;
    // Runs raise at the far end from the event loop, unless dropping.
    template<typename Raise>
    void deliver(const QString &record, Raise raise);

    QPointer<MemorySignaling> m_far;
    QStringList m_sent;
    bool m_dropping = false;
    int m_hangUpHandOverMs = 0;
    std::function<QString(const QString &, const QString &)> m_sdpRewrite;
};

} // namespace testsupport

/*
 * Passes call messages between two linked objects. Each operation but sendMessage goes through
 * deliver(), which logs a record and then queues a lambda that emits the matching signal on the
 * far end. Until link() has run there is no far end, and messages are logged without going
 * anywhere. A hang-up first goes through its hand-over setting, which decides when or whether
 * deliver() is reached.
 */
#include "tests/support/webrtc/MemorySignaling.h"

#include <QMetaObject>
#include <QTimer>

#include <chrono>

namespace testsupport {

void MemorySignaling::link(MemorySignaling &one, MemorySignaling &other)
{
    one.m_far = &other;
    other.m_far = &one;
}

QStringList MemorySignaling::sentNames() const
{
    QStringList names;
    // Cuts each record at its first space, so "sdp offer" gives "sdp" and "ice" stays whole.
    for (const QString &record : m_sent)
        names << record.section(QLatin1Char(' '), 0, 0);
    return names;
}

template<typename Raise>
void MemorySignaling::deliver(const QString &record, Raise raise)
{
    // Logged before the checks below, so sent() also holds messages that were dropped.
    m_sent << record;
    if (m_dropping || !m_far)
        return;
    // The lambda keeps its own guarded pointer, so a queued message still goes to the end that was
    // linked when it was sent, or nowhere if that end has been deleted.
    QPointer<MemorySignaling> far = m_far;
    QMetaObject::invokeMethod(
        far.data(),
        [far, raise] {
            if (far)
                raise(far.data());
        },
        Qt::QueuedConnection);
}

void MemorySignaling::ice(const QUuid &callId, int sdpMLineIndex, const QString &sdpMid, const QString &ice)
{
    // The capture by value copies the arguments, which the caller may have destroyed by the time
    // the event loop runs this.
    deliver(QStringLiteral("ice"), [=](MemorySignaling *far) { Q_EMIT far->iceReceived(callId, sdpMLineIndex, sdpMid, ice); });
}

void MemorySignaling::sdp(const QUuid &callId, const QString &type, const QString &sdp)
{
    // The rewrite runs at send time, so replacing it leaves descriptions already queued as they
    // were.
    const QString text = m_sdpRewrite ? m_sdpRewrite(type, sdp) : sdp;
    deliver(QStringLiteral("sdp ") + type, [=](MemorySignaling *far) { Q_EMIT far->sdpReceived(callId, type, text); });
}

void MemorySignaling::callUp(const QUuid &callId)
{
    deliver(QStringLiteral("callUp"), [=](MemorySignaling *far) { Q_EMIT far->callUpReceived(callId); });
}

void MemorySignaling::hangUp(const QUuid &callId)
{
    // Delivery is queued but hangUpHandedOver is raised directly, so this end learns of the
    // hand-over before the far end hears the hang-up. It reports true even while dropping.
    const auto send = [this, callId] {
        deliver(QStringLiteral("hangUp"), [=](MemorySignaling *far) { Q_EMIT far->hangUpReceived(callId); });
        m_hangUpHandedOverAtMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count();
        Q_EMIT hangUpHandedOver(callId, true);
    };
    if (m_hangUpHandOverMs == 0) {
        send();
    } else if (m_hangUpHandOverMs > 0) {
        // With this as context the timer's call is dropped if the object dies first. The dropping
        // flag is read when the timer fires, not when hangUp() was called.
        QTimer::singleShot(m_hangUpHandOverMs, this, send);
    } else if (m_hangUpHandOverMs == kHangUpRefused) {
        m_sent << QStringLiteral("hangUp refused");
        Q_EMIT hangUpHandedOver(callId, false);
    } else {
        m_sent << QStringLiteral("hangUp held");
    }
}

void MemorySignaling::acceptCall(const QUuid &callId)
{
    deliver(QStringLiteral("acceptCall"), [=](MemorySignaling *far) { Q_EMIT far->acceptCallReceived(callId); });
}

void MemorySignaling::trackUuid(const QUuid &callId, const QString &id, const QString &uuid,
                                const QString &mediaStreamId)
{
    deliver(QStringLiteral("trackUuid ") + id, [=](MemorySignaling *far) {
        Q_EMIT far->trackUuidReceived(callId, id, uuid, mediaStreamId);
    });
}

void MemorySignaling::sendFile(const QUuid &callId, const QUuid &fileId)
{
    deliver(QStringLiteral("sendFile"), [=](MemorySignaling *far) { Q_EMIT far->sendFileReceived(callId, fileId); });
}

void MemorySignaling::acceptFile(const QUuid &callId, const QUuid &fileId)
{
    deliver(QStringLiteral("acceptFile"), [=](MemorySignaling *far) { Q_EMIT far->acceptFileReceived(callId, fileId); });
}

void MemorySignaling::rejectFile(const QUuid &callId, const QUuid &fileId)
{
    deliver(QStringLiteral("rejectFile"), [=](MemorySignaling *far) { Q_EMIT far->rejectFileReceived(callId, fileId); });
}

void MemorySignaling::cancelSendFile(const QUuid &callId, const QUuid &fileId)
{
    deliver(QStringLiteral("cancelSendFile"),
            [=](MemorySignaling *far) { Q_EMIT far->cancelSendFileReceived(callId, fileId); });
}

void MemorySignaling::cancelReceiveFile(const QUuid &callId, const QUuid &fileId)
{
    deliver(QStringLiteral("cancelReceiveFile"),
            [=](MemorySignaling *far) { Q_EMIT far->cancelReceiveFileReceived(callId, fileId); });
}

void MemorySignaling::sendMessage(const QJsonObject &message)
{
    Q_UNUSED(message)
    m_sent << QStringLiteral("message");
}

} // namespace testsupport

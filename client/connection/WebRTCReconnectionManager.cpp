/*
 * Runs a retry series for each session whose link fails, on two kinds of timer: a single-shot
 * delay before a retry, and a recovery wait held by the disconnection manager. A failure enters
 * through addSession(), startTimer() schedules the retry, and its firing emits the reconnect
 * signal and then starts the wait. A further failure after the last delay, an expired wait or a
 * removal ends the series. An entry in the retry counts is what marks a series as alive, so the
 * timer handlers check it before going on.
 */
#include "client/connection/WebRTCReconnectionManager.h"

#include "client/connection/DisconnectionManager.h"

#include <QDebug>
#include <QTimer>

namespace corvane {

WebRTCReconnectionManager::WebRTCReconnectionManager(QObject *parent)
    : QObject(parent)
    , m_waits(new DisconnectionManager)
{
    // The shared pointer owns the object. m_waits is a second pointer to it for the interval calls
    // made on the concrete type, and must not be deleted.
    m_disconnectionManager.reset(m_waits);
    connect(m_disconnectionManager.data(), &IDisconnectionManager::timerFinished, this,
            &WebRTCReconnectionManager::onDisconnectionTimerFinished);
}

WebRTCReconnectionManager::~WebRTCReconnectionManager() = default;

void WebRTCReconnectionManager::addSession(const QString &sessionID)
{
    // A new failure ends the running wait.
    m_disconnectionManager->removeSession(sessionID);
    // A retry is still scheduled, for instance one added when the signalling link returned during
    // a wait; it covers this failure too, so no further delay is used up.
    if (m_retryTimers.contains(sessionID))
        return;
    const int retries = m_retryCounts.value(sessionID, 0);
    m_retryCounts.insert(sessionID, retries);
    if (retries >= int(m_delays.size()))
        qDebug() << "[WebRTCReconnectionManager] Session id:" << sessionID << "reached 3 retries. Force closing";
    retryFailed(sessionID, retries == 0 ? QStringLiteral("lost its link")
                                        : QStringLiteral("failed again in retry %1").arg(retries));
}

// With the default delays, counts 0, 1 and 2 give retries after 0, 3000 and 5000 ms. Scheduling
// raises the count, so a failure after the third retry finds 3, the number of delays, and gives
// up.
void WebRTCReconnectionManager::retryFailed(const QString &sessionID, const QString &how)
{
    const int retries = m_retryCounts.value(sessionID);
    const QString what = QStringLiteral("[WebRTCReconnectionManager] %1 %2:").arg(sessionID, how);
    if (retries >= int(m_delays.size())) {
        qInfo().noquote() << what << "giving up";
        // The series is erased before the signal, so a directly called slot sees the uid as gone
        // and can start a new series from zero.
        removeSession(sessionID);
        Q_EMIT timerFinished(sessionID);
        return;
    }
    // The count stays as it is, which keeps the series alive without a timer until
    // setEnabled(true) schedules this same retry.
    if (!m_enabled) {
        qInfo().noquote() << what << "retry" << retries + 1 << "waits for the signalling link";
        return;
    }
    qInfo().noquote() << what << "retry" << retries + 1 << "in" << m_delays[size_t(retries)] << "ms";
    startTimer(sessionID);
}

void WebRTCReconnectionManager::startTimer(const QString &sessionID)
{
    if (!m_retryCounts.contains(sessionID)) {
        qDebug() << "[WebRTCReconnectionManager] session not found:" << sessionID;
        return;
    }
    const int retries = m_retryCounts.value(sessionID);
    // A uid whose last retry has run keeps its running wait: there is no further delay.
    if (retries >= int(m_delays.size()))
        return;
    qDebug() << "[WebRTCReconnectionManager] creating timer for session:" << sessionID;
    QSharedPointer<QTimer> timer(new QTimer);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(m_delays[size_t(retries)]);
    m_retryTimers.insert(sessionID, timer);
    connect(timer.data(), &QTimer::timeout, timer.data(), [this, sessionID] { onRetryTimerFinished(sessionID); },
            Qt::DirectConnection);
    // Counted when scheduled, not when fired: from here on the count is the number of the latest
    // retry and the index of the delay after it.
    m_retryCounts.insert(sessionID, retries + 1);
    qDebug() << "[WebRTCReconnectionManager] Starting retry timer for user:" << sessionID
             << "Retry number:" << retries + 1;
    timer->start();
}

// sessionID refers to the copy inside the timer's lambda, so holding the timer in m_fired also
// keeps the id valid for the rest of this method.
void WebRTCReconnectionManager::onRetryTimerFinished(const QString &sessionID)
{
    qDebug() << "[WebRTCReconnectionManager] Finished retry timer for user:" << sessionID;
    // Kept until the next retry fires: deleting it inside its own timeout would pull it
    // from under the emission.
    m_fired = m_retryTimers.take(sessionID);
    Q_EMIT retryTimerFinished(sessionID);
    // A listener may have ended the series meanwhile.
    if (!m_retryCounts.contains(sessionID))
        return;
    qDebug() << "[WebRTCReconnectionManager] Starting reconnection timer for user:" << sessionID;
    m_disconnectionManager->addSession(sessionID);
}

void WebRTCReconnectionManager::removeSession(const QString &sessionID)
{
    m_retryTimers.remove(sessionID);
    m_disconnectionManager->removeSession(sessionID);
    m_retryCounts.remove(sessionID);
}

void WebRTCReconnectionManager::clearSessions()
{
    // Works on a copy of the keys, because removeSession() takes entries out of the hash. Series
    // without a retry timer are dropped by the two clears below.
    const QStringList scheduled = m_retryTimers.keys();
    for (const QString &sessionID : scheduled)
        removeSession(sessionID);
    m_disconnectionManager->clearSessions();
    m_retryCounts.clear();
}

bool WebRTCReconnectionManager::containsSession(const QString &sessionID) const
{
    return m_retryCounts.contains(sessionID);
}

bool WebRTCReconnectionManager::isRunning(const QString &sessionID) const
{
    return m_retryTimers.contains(sessionID);
}

int WebRTCReconnectionManager::size() const
{
    return m_retryCounts.size();
}

void WebRTCReconnectionManager::setEnabled(bool enabled)
{
    // Disabling only holds failures that come later; retries already scheduled still fire.
    m_enabled = enabled;
    if (!enabled)
        return;
    // Held series and those in their recovery wait both lack a retry timer. A held first failure
    // gets delay index 0, while a uid waiting after its first retry has count 1 and gets index 1.
    const QStringList series = m_retryCounts.keys();
    for (const QString &sessionID : series) {
        if (!m_retryTimers.contains(sessionID))
            startTimer(sessionID);
    }
}

void WebRTCReconnectionManager::setDelays(const std::array<int, 3> &delays, int waitMs)
{
    m_delays = delays;
    m_waits->setWaitInterval(waitMs);
}

int WebRTCReconnectionManager::scheduledDelay(const QString &sessionID) const
{
    const QSharedPointer<QTimer> timer = m_retryTimers.value(sessionID);
    return timer ? timer->interval() : -1;
}

void WebRTCReconnectionManager::onDisconnectionTimerFinished(QString sessionID)
{
    qDebug() << "[WebRTCReconnectionManager] Finished reconnection timer for user:" << sessionID;
    // Removing a uid stops its wait for good, so the uid is in its series.
    if (!m_retryCounts.contains(sessionID))
        return;
    // No new failure within the allowance: a link still not back after it is not waited
    // for any more, whatever retry the series is at (a retry the signalling link's return
    // scheduled meanwhile included).
    qInfo().noquote() << "[WebRTCReconnectionManager]" << sessionID << "retry" << m_retryCounts.value(sessionID)
                      << "has not got the link back within" << m_waits->waitInterval() << "ms: giving up";
    removeSession(sessionID);
    Q_EMIT timerFinished(sessionID);
}

} // namespace corvane

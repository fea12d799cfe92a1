#pragma once

#include <QHash>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <array>

class QTimer;

namespace corvane {

class DisconnectionManager;
class IDisconnectionManager;

// Retries a participant's failed media link, keyed by session uid. Each failure
// (addSession) schedules one retry, 0, 3000 and 5000 ms after the first, second and
// third failure of a series; retryTimerFinished() says "reconnect now", after which the
// link has 30 s to recover. A failure within them ends them and schedules the next
// retry. A fourth failure, or 30 s that run out with no new failure, gives up with
// timerFinished(). Removing a uid is silent and final for its timers.
//
// While disabled (the signalling link itself is being re-established) a failure is
// kept without a retry; enabling again schedules it, and gives a uid that waits out its
// 30 s a retry at once (its restart offer may have been lost with the link), while
// those 30 s go on and still give up when they run out.
//
// Main thread only.
class WebRTCReconnectionManager : public QObject
{
    Q_OBJECT

public:
    static constexpr std::array<int, 3> RECONNECTION_DELAYS{0, 3000, 5000};

    explicit WebRTCReconnectionManager(QObject *parent = nullptr);
    ~WebRTCReconnectionManager() override;

    void addSession(const QString &sessionID);
    void removeSession(const QString &sessionID);
    void clearSessions();
    // Whether the uid is in a series, also while it only waits out its recovery time.
    bool containsSession(const QString &sessionID) const;
    // Whether a retry is scheduled for the uid.
    bool isRunning(const QString &sessionID) const;
    int size() const;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // For tests: the delays and the recovery wait used for timers started from now on,
    // and the delay of the uid's scheduled retry (-1 when none is).
    void setDelays(const std::array<int, 3> &delays, int waitMs);
    int scheduledDelay(const QString &sessionID) const;

Q_SIGNALS:
    // Give up on the uid.
    void timerFinished(QString sessionID);
    // Reconnect the uid now.
    void retryTimerFinished(QString sessionID);

private Q_SLOTS:
    void onDisconnectionTimerFinished(QString sessionID);

private:
    // A failure of the uid's series (the present retry's, or the one that starts it):
    // the next retry, held while disabled, or the give-up after the third.
    void retryFailed(const QString &sessionID, const QString &how);
    void startTimer(const QString &sessionID);
    void onRetryTimerFinished(const QString &sessionID);

    QSharedPointer<IDisconnectionManager> m_disconnectionManager;
    DisconnectionManager *m_waits = nullptr;
    QHash<QString, QSharedPointer<QTimer>> m_retryTimers;
    QHash<QString, int> m_retryCounts;
    bool m_enabled = true;
    std::array<int, 3> m_delays = RECONNECTION_DELAYS;
    QSharedPointer<QTimer> m_fired;
};

} // namespace corvane

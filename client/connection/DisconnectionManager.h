#pragma once

#include "client/connection/IDisconnectionManager.h"

#include <QHash>
#include <QSharedPointer>

class QTimer;

namespace corvane {

// One single-shot wait per uid (30 s by default): a uid added again keeps its running
// wait, and a uid whose wait runs out is dropped and reported. The hash owns the
// timers, so dropping a uid stops its timer for good. Main thread only.
class DisconnectionManager : public IDisconnectionManager
{
    Q_OBJECT

public:
    static constexpr int kWaitMs = 30000;

    explicit DisconnectionManager(QObject *parent = nullptr);
    ~DisconnectionManager() override;

    void addSession(const QString &sessionID) override;
    void removeSession(const QString &sessionID) override;
    void clearSessions() override;
    bool containsSession(const QString &sessionID) override;
    int size() override;

    // For tests: the wait given to uids added from now on.
    void setWaitInterval(int ms) { m_waitMs = ms; }
    int waitInterval() const { return m_waitMs; }

private:
    void onTimerFinished(const QString &sessionID);

    QHash<QString, QSharedPointer<QTimer>> m_timers;
    int m_waitMs = kWaitMs;
    QSharedPointer<QTimer> m_fired;
};

} // namespace corvane

#include "client/connection/DisconnectionManager.h"

#include <QDebug>
#include <QTimer>

namespace corvane {

DisconnectionManager::DisconnectionManager(QObject *parent)
    : IDisconnectionManager(parent)
{
}

DisconnectionManager::~DisconnectionManager() = default;

void DisconnectionManager::addSession(const QString &sessionID)
{
    qInfo() << "Client connection lost. Waiting for reconnection...";
    if (m_timers.contains(sessionID))
        return;
    QSharedPointer<QTimer> timer(new QTimer);
    timer->setSingleShot(true);
    // The whole wait: a coarse timer may end it 5 % early.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(m_waitMs);
    m_timers.insert(sessionID, timer);
    // The timer as context: once it is dropped it can no longer fire.
    connect(timer.data(), &QTimer::timeout, timer.data(), [this, sessionID] { onTimerFinished(sessionID); },
            Qt::DirectConnection);
    qDebug() << "Starting disconnection timer for user:" << sessionID;
    timer->start();
}

void DisconnectionManager::removeSession(const QString &sessionID)
{
    m_timers.remove(sessionID);
}

void DisconnectionManager::clearSessions()
{
    while (!m_timers.isEmpty())
        removeSession(m_timers.cbegin().key());
}

bool DisconnectionManager::containsSession(const QString &sessionID)
{
    return m_timers.contains(sessionID);
}

int DisconnectionManager::size()
{
    return m_timers.size();
}

void DisconnectionManager::onTimerFinished(const QString &sessionID)
{
    // What follows is the listener's to say.
    qInfo().noquote() << "The" << m_waitMs << "ms reconnection wait of" << sessionID << "ran out";
    // The firing timer is kept until the next one fires: deleting it inside its own
    // timeout would pull it from under the emission.
    m_fired = m_timers.value(sessionID);
    IDisconnectionManager *manager = this;
    manager->removeSession(sessionID);
    Q_EMIT timerFinished(sessionID);
}

} // namespace corvane

#pragma once

#include <QObject>
#include <QString>

namespace corvane {

// Waits for lost participants, keyed by session uid: each one added gets a time to come
// back, and timerFinished() reports the uids whose time ran out.
class IDisconnectionManager : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IDisconnectionManager() override = default;

    virtual void addSession(const QString &sessionID) = 0;
    // Stops waiting for the uid, silently.
    virtual void removeSession(const QString &sessionID) = 0;
    // Stops waiting for every uid, silently.
    virtual void clearSessions() = 0;
    virtual bool containsSession(const QString &sessionID) = 0;
    // The number of uids being waited for.
    virtual int size() = 0;

Q_SIGNALS:
    void timerFinished(QString sessionID);
};

} // namespace corvane

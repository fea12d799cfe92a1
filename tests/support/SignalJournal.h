#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

namespace testsupport {

// The names of the signals an object emits, in order: every signal its class and its
// bases declare below QObject (so destroyed() and objectNameChanged() are left out).
// A hook runs at each one, as a receiver would. Signals emitted on other threads are
// written down queued, in the order they were emitted, with Qt::QueuedConnection.
class SignalJournal : public QObject
{
    Q_OBJECT

public:
    explicit SignalJournal(QObject *watched, Qt::ConnectionType type = Qt::DirectConnection);

    QStringList names;
    std::function<void(const QString &)> hook;

    int count(const QString &name) const { return names.count(name); }

private Q_SLOTS:
    void onSignal();
};

} // namespace testsupport

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <mutex>

namespace testsupport {

// Records what the process logs (qDebug() to qCritical(), from any thread) while it is
// the installed message handler. Start it inside the test functions (QtTest installs
// its own handler when the tests begin); stop() or destruction puts the handler it
// replaced back. One at a time.
class MessageLog
{
public:
    struct Message
    {
        QtMsgType type;
        QString text;
    };

    MessageLog() = default;
    ~MessageLog();

    MessageLog(const MessageLog &) = delete;
    MessageLog &operator=(const MessageLog &) = delete;

    // Installs the recorder, emptied. With passOn every message also goes on to the
    // handler it replaced (QtTest's output, the program's logger).
    void start(bool passOn = false);
    void stop();
    void setPassOn(bool passOn);
    // Called with every message as it is recorded, on the thread that logged it.
    void setObserver(std::function<void(const Message &)> observer);
    void clear();

    QList<Message> messages() const;
    QStringList texts() const;
    QStringList texts(QtMsgType type) const;
    // Messages at warning level or above.
    QStringList warnings() const;
    // Whether any message contains text.
    bool contains(const QString &text) const;

    // Each text after the emitting function's signature ("void A::f() text" gives "text").
    static QStringList withoutSignature(const QStringList &texts);

private:
    QStringList select(const std::function<bool(const Message &)> &wanted) const;
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &text);

    mutable std::mutex m_mutex;
    QList<Message> m_messages;
    std::function<void(const Message &)> m_observer;
    QtMessageHandler m_replaced = nullptr;
    bool m_passOn = false;
    bool m_started = false;
};

} // namespace testsupport

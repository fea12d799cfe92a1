/*
 * Puts a static recorder in place as Qt's message handler and gathers what is logged in the one
 * active log. g_activeMutex guards which log is installed, and each log's m_mutex its messages,
 * observer and pass-on flag. Where both are held, g_activeMutex is locked first; the reverse order
 * could deadlock with record().
 */
#include "tests/support/MessageLog.h"

namespace testsupport {

namespace {

// The log that is installed, if any; guards its installation against messages of other
// threads.
std::mutex g_activeMutex;
MessageLog *g_active = nullptr;

} // namespace

MessageLog::~MessageLog()
{
    stop();
}

void MessageLog::start(bool passOn)
{
    // Comes before the lock because stop() locks the same mutex, which is not recursive.
    stop();
    std::lock_guard<std::mutex> activeLock(g_activeMutex);
    Q_ASSERT(!g_active);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_messages.clear();
        m_passOn = passOn;
    }
    // The lock is held from here until g_active is set, so a message from another thread waits in
    // record() and is not dropped for want of an active log.
    m_replaced = qInstallMessageHandler(&MessageLog::record);
    g_active = this;
    m_started = true;
}

void MessageLog::stop()
{
    std::lock_guard<std::mutex> activeLock(g_activeMutex);
    if (!m_started)
        return;
    // Installing a handler is what reveals the current one, so the old handler goes in first and
    // is swapped out again if needed.
    const QtMessageHandler current = qInstallMessageHandler(m_replaced);
    // Someone replaced the recorder in the meantime (QtTest at its end): theirs stays.
    if (current != &MessageLog::record)
        qInstallMessageHandler(current);
    g_active = nullptr;
    m_started = false;
}

void MessageLog::setPassOn(bool passOn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_passOn = passOn;
}

void MessageLog::setObserver(std::function<void(const Message &)> observer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observer = std::move(observer);
}

void MessageLog::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.clear();
}

QList<MessageLog::Message> MessageLog::messages() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages;
}

QStringList MessageLog::texts() const
{
    return select([](const Message &) { return true; });
}

QStringList MessageLog::texts(QtMsgType type) const
{
    return select([type](const Message &message) { return message.type == type; });
}

QStringList MessageLog::warnings() const
{
    // Leaves out two types by name, as the enum is not ordered by severity: QtInfoMsg has a higher
    // value than QtFatalMsg.
    return select([](const Message &message) { return message.type != QtDebugMsg && message.type != QtInfoMsg; });
}

bool MessageLog::contains(const QString &text) const
{
    return !select([&text](const Message &message) { return message.text.contains(text); }).isEmpty();
}

QStringList MessageLog::select(const std::function<bool(const Message &)> &wanted) const
{
    QStringList texts;
    // messages() returns a copy, so wanted runs without the lock held.
    for (const Message &message : messages()) {
        if (wanted(message))
            texts.append(message.text);
    }
    return texts;
}

QStringList MessageLog::withoutSignature(const QStringList &texts)
{
    QStringList stripped;
    for (const QString &text : texts)
        stripped.append(text.section(QLatin1Char(')'), 1).trimmed());
    // Takes all that follows the first closing parenthesis: "void A::f(int) sent (2) items" gives
    // "sent (2) items". A text without one becomes empty.
    return stripped;
}

void MessageLog::record(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const Message message{type, text};
    std::function<void(const Message &)> observer;
    QtMessageHandler passTo = nullptr;
    {
        std::lock_guard<std::mutex> activeLock(g_activeMutex);
        if (!g_active)
            return;
        std::lock_guard<std::mutex> lock(g_active->m_mutex);
        g_active->m_messages.append(message);
        observer = g_active->m_observer;
        if (g_active->m_passOn)
            passTo = g_active->m_replaced;
    }
    // Outside the locks: either may log in turn.
    if (observer)
        observer(message);
    if (passTo)
        passTo(type, context, text);
}

} // namespace testsupport

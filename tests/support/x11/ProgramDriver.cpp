/*
 * Finds controls on the accessibility bus and sends them real mouse and key input through xdotool.
 * A locator is looked up to an object, the object to its screen rectangle, and the click goes to
 * the centre of that. Input is sent blind, so the longer actions wait for the state they need
 * before they act and read the result back afterwards. They are chains of conditions that stop at
 * the first failed step and return false. The bus is held by reference and must outlive the
 * driver.
 */
#include "tests/support/x11/ProgramDriver.h"

#include "tests/support/x11/AccessibilityBus.h"
#include "tests/support/x11/TestDisplay.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>

namespace testsupport {

ProgramDriver::ProgramDriver(AccessibilityBus &bus, int waitMs)
    : m_bus(bus)
    , m_waitMs(waitMs)
{
}

bool ProgramDriver::xdotool(const QStringList &arguments, int waitMs)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    // False covers a program that could not be started, one that overran the wait and one that
    // reported failure. An xdotool still running at the return is killed when the QProcess is
    // destroyed.
    return process.waitForFinished(waitMs) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

unsigned long ProgramDriver::windowOf(TestDisplay &display, QProcess *process, int waitMs)
{
    QDeadlineTimer deadline(waitMs);
    // Ends early when the process exits; 0 is also the answer when the wait runs out with the
    // process still alive.
    while (!deadline.hasExpired() && process->state() == QProcess::Running) {
        const QList<unsigned long> windows = display.mappedWindowsOf(process->processId());
        if (!windows.isEmpty())
            return windows.first();
        QTest::qWait(50);
    }
    return 0;
}

bool ProgramDriver::awaitLocator(QProcess *process, const QString &locator, bool shown) const
{
    const bool reached = QTest::qWaitFor(
        [&] {
            // The process must be running in both cases: a crashed program shows no controls
            // either and would otherwise pass for one that has hidden this control.
            return process->state() == QProcess::Running
                && m_bus.find(process->processId(), locator).has_value() == shown;
        },
        m_waitMs);
    if (!reached)
        qWarning("%s %s; shown: %s", qPrintable(locator), shown ? "not shown" : "still shown",
                 qPrintable(m_bus.visibleNames(process->processId()).join(QLatin1String(", "))));
    return reached;
}

bool ProgramDriver::awaitApart(QProcess *process, const QString &first, const QString &second) const
{
    const auto box = [&](const QString &locator) {
        const auto object = m_bus.find(process->processId(), locator);
        return object ? m_bus.extents(*object) : QRect();
    };
    return QTest::qWaitFor(
        [&] {
            const QRect a = box(first);
            const QRect b = box(second);
            // A missing or unreadable control has an empty rectangle, which intersects nothing, so
            // both must be non-empty before they count as apart. Rectangles that only touch, such
            // as rows 0 to 19 and 20 to 39, are apart.
            return !a.isEmpty() && !b.isEmpty() && !a.intersects(b);
        },
        m_waitMs);
}

bool ProgramDriver::click(QProcess *process, const QString &locator) const
{
    // The control is looked up once, without waiting; a caller that expects it to appear calls
    // awaitLocator first.
    const auto object = m_bus.find(process->processId(), locator);
    const QRect box = object ? m_bus.extents(*object) : QRect();
    if (box.isEmpty()) {
        qWarning("no %s to click", qPrintable(locator));
        return false;
    }
    // With --sync the click follows only after the pointer has moved. A box at 100,50 of 80x20 is
    // clicked at 139,59, as QRect's centre rounds down from its last pixel.
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(box.center().x()),
                    QString::number(box.center().y()), QStringLiteral("click"), QStringLiteral("1")},
                   m_waitMs);
}

bool ProgramDriver::typeJoin(QProcess *process, unsigned long window, const QString &meetingId,
                             const QString &name) const
{
    // The Connect button serves as the sign that the form is up. The window is focused before any
    // typing because xdotool sends its keys to whichever window has the focus.
    return awaitLocator(process, QStringLiteral("btnConnect"))
        && xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window)}, m_waitMs)
        && typeInto(process, QStringLiteral("txtFieldMeetingIdInput"), meetingId)
        && typeInto(process, QStringLiteral("txtFieldNameInput"), name) && clickJoin(process);
}

bool ProgramDriver::typeInto(QProcess *process, const QString &locator, const QString &text) const
{
    // A loaded machine can lose a typed key or a click's focus; the field is read back
    // and typed again until it holds the text.
    constexpr int kAttempts = 3;
    constexpr int kReadBackMs = 10000;
    QString held;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Each attempt selects and deletes what the field holds, so a half-typed text is replaced
        // and not added to. A click or xdotool call that fails ends the method at once; only a
        // wrong text is tried again.
        if (!click(process, locator)
            || !xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+a"),
                         QStringLiteral("BackSpace")},
                        m_waitMs)
            || !xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), text}, m_waitMs))
            return false;
        const bool typed = QTest::qWaitFor(
            [&] {
                const auto field = m_bus.find(process->processId(), locator);
                const auto read = field ? m_bus.text(*field) : std::nullopt;
                held = read.value_or(QString());
                // An unreadable field is not taken for an empty one: typing an empty text succeeds
                // only once the field has been read and is empty.
                return read && *read == text;
            },
            std::min(m_waitMs, kReadBackMs));
        // The wait for one attempt is capped at ten seconds, so a lost key does not use up a long
        // m_waitMs before the next try.
        if (typed)
            return true;
        qWarning("%s holds \"%s\", not \"%s\": typed again", qPrintable(locator), qPrintable(held), qPrintable(text));
    }
    return false;
}

bool ProgramDriver::clickJoin(QProcess *process) const
{
    // The question's button can be on the bus before its dialog is laid out, and a click then
    // would go to a spot it is about to leave. That is why it must stand apart from the title
    // first.
    return click(process, QStringLiteral("btnConnect"))
        // Until the choice is remembered, each join asks for the streaming quality; the
        // default is taken.
        && awaitLocator(process, QStringLiteral("btnQualityConfirm"))
        && awaitApart(process, QStringLiteral("btnQualityConfirm"), QStringLiteral("txtQualityTitleTxt"))
        && click(process, QStringLiteral("btnQualityConfirm"));
}

} // namespace testsupport

#include "tests/support/x11/ProgramDriver.h"

#include "tests/support/x11/AccessibilityBus.h"
#include "tests/support/x11/TestDisplay.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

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
    return process.waitForFinished(waitMs) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

unsigned long ProgramDriver::windowOf(TestDisplay &display, QProcess *process, int waitMs)
{
    QDeadlineTimer deadline(waitMs);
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
            return !a.isEmpty() && !b.isEmpty() && !a.intersects(b);
        },
        m_waitMs);
}

bool ProgramDriver::click(QProcess *process, const QString &locator) const
{
    const auto object = m_bus.find(process->processId(), locator);
    const QRect box = object ? m_bus.extents(*object) : QRect();
    if (box.isEmpty()) {
        qWarning("no %s to click", qPrintable(locator));
        return false;
    }
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(box.center().x()),
                    QString::number(box.center().y()), QStringLiteral("click"), QStringLiteral("1")},
                   m_waitMs);
}

bool ProgramDriver::typeJoin(QProcess *process, unsigned long window, const QString &meetingId,
                             const QString &name) const
{
    return awaitLocator(process, QStringLiteral("btnConnect"))
        && xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window)}, m_waitMs)
        && click(process, QStringLiteral("txtFieldMeetingIdInput"))
        && xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), meetingId}, m_waitMs)
        && click(process, QStringLiteral("txtFieldNameInput"))
        && xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"), name}, m_waitMs)
        && click(process, QStringLiteral("btnConnect"))
        // A first join asks for the streaming quality; the default is taken.
        && awaitLocator(process, QStringLiteral("btnQualityConfirm"))
        && awaitApart(process, QStringLiteral("btnQualityConfirm"), QStringLiteral("txtQualityTitleTxt"))
        && click(process, QStringLiteral("btnQualityConfirm"));
}

} // namespace testsupport

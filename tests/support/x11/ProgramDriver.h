#pragma once

#include <QString>
#include <QStringList>

class QProcess;

namespace testsupport {

class AccessibilityBus;
class TestDisplay;

// Drives a program on the test's display as a user does: its controls are found by their
// test locators on the accessibility bus, clicked and typed into with xdotool. Each wait
// ends after waitMs.
class ProgramDriver
{
public:
    ProgramDriver(AccessibilityBus &bus, int waitMs);

    static bool xdotool(const QStringList &arguments, int waitMs);

    // The first mapped window of the process, once it has one; 0 when it ended first.
    static unsigned long windowOf(TestDisplay &display, QProcess *process, int waitMs);
    // Whether the process shows (or, with shown false, no longer shows) a control of that
    // locator within the wait; the names shown are logged when not.
    bool awaitLocator(QProcess *process, const QString &locator, bool shown = true) const;
    // Whether the two controls are placed apart within the wait: a dialog can be shown a
    // moment before its rows and columns are laid out, its controls on one spot.
    bool awaitApart(QProcess *process, const QString &first, const QString &second) const;
    // A click in the middle of the shown control of that locator.
    bool click(QProcess *process, const QString &locator) const;
    // Types the meeting id and the name into the join form of the window and joins
    // (clickJoin).
    bool typeJoin(QProcess *process, unsigned long window, const QString &meetingId, const QString &name) const;
    // Clicks into the text field of that locator and types text in place of what it held,
    // until it holds that text.
    bool typeInto(QProcess *process, const QString &locator, const QString &text) const;
    // Clicks Connect on the join form as it stands and confirms the streaming-quality
    // question it asks with its default.
    bool clickJoin(QProcess *process) const;

private:
    AccessibilityBus &m_bus;
    int m_waitMs;
};

} // namespace testsupport

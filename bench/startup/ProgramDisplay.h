#pragma once

#include "radov/src/RADov.h"
#include "tests/support/webrtc/WebRTCTestBackends.h"
#include "tests/support/x11/AccessibilityBus.h"
#include "tests/support/x11/TestDisplay.h"

#include <QTemporaryDir>

#include <cstdio>

namespace benchprocess {

// The display a benchmark drives the program on, as a user does: open, without key
// repeat (xdotool presses and releases each key as two requests; a late release repeats
// it), and the accessibility bus the program's controls are read from, started on it.
// False, after saying why, when either is missing.
inline bool prepareProgramDisplay(testsupport::TestDisplay &display, testsupport::AccessibilityBus &bus)
{
    if (!display.isOpen()) {
        std::fprintf(stderr, "no display\n");
        return false;
    }
    display.setKeyRepeat(false);
    if (!bus.start(display)) {
        std::fprintf(stderr, "the accessibility bus did not start\n");
        return false;
    }
    return true;
}

// What a benchmark that drives the program against the scripted receiver stands on: a
// private home for the program, the display and accessibility bus above, and the
// receiver's end of the call (the library on its test backends) for as long as it lives.
class ProgramStage
{
public:
    ProgramStage()
        : m_ready(prepareProgramDisplay(display, bus))
    {
        if (!m_ready)
            return;
        testsupport::useTestBackends();
        radov::RADov::instance()->initialize();
    }
    ~ProgramStage()
    {
        if (!m_ready)
            return;
        radov::RADov::instance()->deinititialize();
        testsupport::restoreDefaultBackends();
    }
    ProgramStage(const ProgramStage &) = delete;
    ProgramStage &operator=(const ProgramStage &) = delete;

    bool ready() const { return m_ready; }

    QTemporaryDir home;
    testsupport::TestDisplay display;
    testsupport::AccessibilityBus bus;

private:
    bool m_ready = false;
};

} // namespace benchprocess

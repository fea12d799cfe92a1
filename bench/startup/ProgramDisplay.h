#pragma once

#include "tests/support/x11/AccessibilityBus.h"
#include "tests/support/x11/TestDisplay.h"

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

} // namespace benchprocess

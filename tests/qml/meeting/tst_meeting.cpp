#include "tests/qml/meeting/MeetingTypes.h"

#include <QtQuickTest>

// Runs one test_*.qml file of this folder (-input): the meeting documents over the real
// Client, or for the suites not moved yet, over a scripted one.
QUICK_TEST_MAIN_WITH_SETUP(qml_meeting, meetingtest::Setup)

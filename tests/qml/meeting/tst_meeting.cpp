#include "tests/qml/meeting/MeetingTypes.h"

#include <QtQuickTest>

// Runs the tst_*.qml files of this folder: the meeting documents over a scripted client.
QUICK_TEST_MAIN_WITH_SETUP(qml_meeting, meetingtest::Setup)

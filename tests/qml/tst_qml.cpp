#include "tests/support/qml/QmlTestSetup.h"

#include <QtQuickTest>

// Runs the tst_*.qml files of this folder.
QUICK_TEST_MAIN_WITH_SETUP(qml, testsupport::QmlTestSetup)

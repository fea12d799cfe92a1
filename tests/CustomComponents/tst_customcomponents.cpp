#include "tests/support/qml/QmlTestSetup.h"

#include <QtQuickTest>

// Runs the tst_*.qml files of this folder (or those given with -input).
QUICK_TEST_MAIN_WITH_SETUP(customcomponents, testsupport::QmlTestSetup)

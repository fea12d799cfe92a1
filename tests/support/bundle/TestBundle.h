#pragma once

// Read first by every source of a test bundle (one executable holding several suites, so
// their sources compile together and link once). QtTest's main macros register the suite
// with the bundle's own main instead of defining main(); a suite with its own main uses
// VELMORA_TEST_MAIN (tests/support/TestMain.h).

#include <QtTest/qtest.h>

#include "tests/support/TestMain.h"

#undef QTEST_MAIN
#undef QTEST_GUILESS_MAIN
#undef QTEST_APPLESS_MAIN

#define QTEST_MAIN(TestObject) \
    VELMORA_TEST_MAIN(int argc, char *argv[]) { QTEST_MAIN_IMPL(TestObject) }

#define QTEST_GUILESS_MAIN(TestObject) \
    VELMORA_TEST_MAIN(int argc, char *argv[]) \
    { \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>(); \
        QCoreApplication app(argc, argv); \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    }

#define QTEST_APPLESS_MAIN(TestObject) \
    VELMORA_TEST_MAIN(int argc, char *argv[]) \
    { \
        TestObject tc; \
        QTEST_SET_MAIN_SOURCE_PATH \
        return QTest::qExec(&tc, argc, argv); \
    }

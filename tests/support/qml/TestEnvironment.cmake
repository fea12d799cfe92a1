# Environment of the QML suites: a 2880 by 1620 screen (every design size scaled by 1.5),
# no session bus (the accessibility bridge would look for one), Qt Quick's software
# renderer, and the leak suppressions for what it keeps until exit.
set(VELMORA_QML_TEST_ENV
  "VELMORA_XVFB_SCREEN=2880x1620x24"
  "DBUS_SESSION_BUS_ADDRESS=disabled:"
  "QT_QUICK_BACKEND=software"
  "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1:fast_unwind_on_malloc=0"
  "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/qml/lsan.supp:print_suppressions=0")

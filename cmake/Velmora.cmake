# Folder where the program looks for its "assets" at run time: next to the executable
# in the build tree, the installed data folder otherwise. The program finds the latter
# from its own folder, so the installation can be moved (or unpacked) as a whole.
file(RELATIVE_PATH VELMORA_DATADIR_FROM_BINDIR "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/velmora")
# Installed folders are readable by all, whatever the umask of the one who installs.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# velmora_add_library(<target> [SHARED] SOURCES ... [LIBS ...] [PUBLIC_LIBS ...])
# One library per folder. Code includes headers by their path from the top of the tree
# ("client/config/Cipher.h").
function(velmora_add_library target)
  cmake_parse_arguments(ARG "SHARED" "" "SOURCES;LIBS;PUBLIC_LIBS" ${ARGN})
  if(ARG_SHARED)
    add_library(${target} SHARED ${ARG_SOURCES})
  else()
    add_library(${target} STATIC ${ARG_SOURCES})
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_LIBS})
  if(VELMORA_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VELMORA_UNITY_BATCH})
  endif()
endfunction()

# velmora_qml_resources(<out> <qrc>)
# The resource file's QML documents compiled with the program (Qt Quick compiler), so that
# a first start does not compile them before the window shows; <out> names the sources to
# build. The sanitizer test build loads them as written: the tests compile what they load,
# and the build stays lean.
function(velmora_qml_resources out qrc)
  if(VELMORA_SANITIZE)
    set(${out} ${qrc} PARENT_SCOPE)
  else()
    find_package(Qt5QuickCompiler REQUIRED)
    qtquick_compiler_add_resources(compiled ${qrc})
    set(${out} ${compiled} PARENT_SCOPE)
  endif()
endfunction()

# velmora_add_test(<name> SOURCES ... [LIBS ...] [BUNDLE <bundle>] [XVFB] [TIMEOUT s] [LABELS ...]
#                  [ENV ...] [ARGS ...])
# Builds one QtTest executable (target tst_<name> with dots as underscores) and registers
# it with CTest. XVFB runs it under a private X server; every other test gets the
# offscreen platform.
#
# BUNDLE puts the suite into the executable tst_bundle_<bundle> with the other suites of
# that name (same folder, the same libraries and messenger): their sources compile as one
# and link once, which is most of what a suite costs to build. CTest still runs each
# suite on its own (`tst_bundle_<bundle> tst_<name> <its first .cpp> ...`). A bundled
# suite's sources share one translation unit with the others', so their file-local names
# must differ; its target is the bundle's, so a suite that needs target settings of its
# own stays alone. VELMORA_TEST_BUNDLES=OFF builds every suite alone.
function(velmora_add_test name)
  cmake_parse_arguments(ARG "XVFB" "TIMEOUT;BUNDLE" "SOURCES;LIBS;LABELS;ENV;ARGS" ${ARGN})
  set(exe tst_${name})
  string(REPLACE "." "_" exe "${exe}")
  if(ARG_BUNDLE AND VELMORA_TEST_BUNDLES)
    set(target tst_bundle_${ARG_BUNDLE})
    velmora_test_bundle(${target} "${exe}" "${ARG_SOURCES}" "${ARG_LIBS}")
  else()
    set(target ${exe})
    add_executable(${target} ${ARG_SOURCES})
    velmora_test_target(${target} "${ARG_LIBS}")
  endif()
  set(xvfb)
  if(ARG_XVFB)
    set(xvfb XVFB)
  endif()
  velmora_add_test_run(${name} TARGET ${exe} ${xvfb} TIMEOUT "${ARG_TIMEOUT}" LABELS ${ARG_LABELS}
    ENV ${ARG_ENV} ARGS ${ARG_ARGS})
endfunction()

# What every test executable gets.
function(velmora_test_target target libs)
  target_link_libraries(${target} PRIVATE Qt::Test ${libs})
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_link_libraries(${target} PRIVATE test_support test_support_exit)
  # The messenger the test links stands after every library that calls it.
  if("test_support_messenger" IN_LIST libs)
    set_target_properties(${target} PROPERTIES VELMORA_MESSENGER test_support_messenger)
  elseif("xmpp_local" IN_LIST libs)
    set_target_properties(${target} PROPERTIES VELMORA_MESSENGER xmpp_local)
  endif()
  target_compile_definitions(${target} PRIVATE VELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  # The suites' own code is mostly waits and checks: unoptimised it compiles about a third
  # faster under the sanitizers (a bundle's one source); the code under test keeps -O1.
  if(VELMORA_SANITIZE)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

# Adds a suite's sources to its bundle, made with the first suite that names it.
function(velmora_test_bundle target exe sources libs)
  list(SORT libs)
  if(NOT TARGET ${target})
    add_executable(${target})
    velmora_test_target(${target} "${libs}")
    target_link_libraries(${target} PRIVATE test_bundle_main)
    # "SHELL:" keeps the -include whole beside the one the QXmpp target adds (CMake drops a
    # repeated option and would leave the header's name on its own). No warning about
    # members of file-local types: in one translation unit every suite's file is an
    # included one, which is what that warning is meant for.
    target_compile_options(${target} PRIVATE
      "SHELL:-include ${PROJECT_SOURCE_DIR}/tests/support/bundle/TestBundle.h" -Wno-subobject-linkage)
    # All of a bundle in one translation unit: a name two suites both define is an error
    # here instead of one suite running the other's code.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0
      VELMORA_BUNDLE_LIBS "${libs}" VELMORA_BUNDLE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  else()
    get_target_property(bundle_libs ${target} VELMORA_BUNDLE_LIBS)
    get_target_property(bundle_dir ${target} VELMORA_BUNDLE_DIR)
    if(NOT bundle_libs STREQUAL libs OR NOT bundle_dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      message(FATAL_ERROR "${exe}: the suites of ${target} must share their folder and libraries "
        "(${bundle_dir}: ${bundle_libs})")
    endif()
  endif()
  target_sources(${target} PRIVATE ${sources})
  set(main_source)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.cpp$")
      get_filename_component(main_source "${source}" NAME)
      break()
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY VELMORA_BUNDLED_${exe} "${target};${exe};${main_source}")
endfunction()

# velmora_add_test_run(<name> TARGET <test target> [XVFB] [TIMEOUT s] [LABELS ...] [ENV ...] [ARGS ...])
# Registers another run of a test executable (other arguments or environment).
function(velmora_add_test_run name)
  cmake_parse_arguments(ARG "XVFB" "TARGET;TIMEOUT" "LABELS;ENV;ARGS" ${ARGN})
  # A bundled suite runs as its bundle, told which suite.
  get_property(bundled GLOBAL PROPERTY VELMORA_BUNDLED_${ARG_TARGET})
  if(bundled)
    list(POP_FRONT bundled ARG_TARGET)
    set(ARG_ARGS ${bundled} ${ARG_ARGS})
  endif()
  if(ARG_XVFB)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/with-xvfb.sh $<TARGET_FILE:${ARG_TARGET}> ${ARG_ARGS})
  else()
    add_test(NAME ${name} COMMAND ${ARG_TARGET} ${ARG_ARGS})
    list(APPEND ARG_ENV QT_QPA_PLATFORM=offscreen)
  endif()
  # Only a guard against a hung test: on a loaded two-core machine with the sanitizers a
  # whole suite can take many minutes. QtTest's own limit of a test function (5 minutes,
  # all its rows together) is lifted to the same.
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 1200)
  endif()
  math(EXPR function_timeout_ms "${ARG_TIMEOUT} * 1000")
  # Sanitizer settings and limits the test does not give itself.
  foreach(default
      "QTEST_FUNCTION_TIMEOUT=${function_timeout_ms}"
      "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1"
      "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
      "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0")
    string(REGEX MATCH "^[A-Z_]+=" variable "${default}")
    set(given "${ARG_ENV}")
    list(FILTER given INCLUDE REGEX "^${variable}")
    if(NOT given)
      list(APPEND ARG_ENV "${default}")
    endif()
  endforeach()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT} ENVIRONMENT "${ARG_ENV}" LABELS "${ARG_LABELS}")
endfunction()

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

# velmora_add_test(<name> SOURCES ... [LIBS ...] [XVFB] [TIMEOUT s] [LABELS ...] [ENV ...] [ARGS ...])
# Builds one QtTest executable (target tst_<name> with dots as underscores) and registers
# it with CTest. XVFB runs it under a private X server; every other test gets the
# offscreen platform.
function(velmora_add_test name)
  cmake_parse_arguments(ARG "XVFB" "TIMEOUT" "SOURCES;LIBS;LABELS;ENV;ARGS" ${ARGN})
  set(exe tst_${name})
  string(REPLACE "." "_" exe "${exe}")
  add_executable(${exe} ${ARG_SOURCES})
  target_link_libraries(${exe} PRIVATE Qt::Test ${ARG_LIBS})
  set_target_properties(${exe} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  target_link_libraries(${exe} PRIVATE test_support)
  # The messenger the test links stands after every library that calls it.
  if("test_support_messenger" IN_LIST ARG_LIBS)
    set_target_properties(${exe} PROPERTIES VELMORA_MESSENGER test_support_messenger)
  elseif("xmpp_local" IN_LIST ARG_LIBS)
    set_target_properties(${exe} PROPERTIES VELMORA_MESSENGER xmpp_local)
  endif()
  target_compile_definitions(${exe} PRIVATE VELMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  set(xvfb)
  if(ARG_XVFB)
    set(xvfb XVFB)
  endif()
  velmora_add_test_run(${name} TARGET ${exe} ${xvfb} TIMEOUT "${ARG_TIMEOUT}" LABELS ${ARG_LABELS}
    ENV ${ARG_ENV} ARGS ${ARG_ARGS})
endfunction()

# velmora_add_test_run(<name> TARGET <test target> [XVFB] [TIMEOUT s] [LABELS ...] [ENV ...] [ARGS ...])
# Registers another run of a test executable (other arguments or environment).
function(velmora_add_test_run name)
  cmake_parse_arguments(ARG "XVFB" "TARGET;TIMEOUT" "LABELS;ENV;ARGS" ${ARGN})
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

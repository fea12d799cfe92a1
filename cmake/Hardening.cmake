# Debian's hardening of every program and library: the flags dpkg-buildflags gives with
# every hardening feature on (DEB_BUILD_MAINT_OPTIONS=hardening=+all) that it does not give
# with them off, so a newer dpkg's features come with it. On Debian 12: the stack protector
# (-fstack-protector-strong), format checks, _FORTIFY_SOURCE=2, and a read-only GOT
# bound at start (-z relro -z now); executables are position independent by the
# compiler's default and CMAKE_POSITION_INDEPENDENT_CODE.
#
# The sanitizer test build takes only the linker's part. AddressSanitizer checks every
# access on its own, better than the canary does at return, and _FORTIFY_SOURCE's checked
# variants of the string functions bypass its interceptors (missed reports); the compile
# flags also stay those of the compiler cache's entries.
find_program(VELMORA_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)

# velmora_hardening_flags(<dpkg-buildflags variable> <out list>)
function(velmora_hardening_flags variable out)
  foreach(state IN ITEMS +all -all)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=${state}
        ${VELMORA_DPKG_BUILDFLAGS} --get ${variable}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags_${state} UNIX_COMMAND "${flags}")
  endforeach()
  foreach(flag IN LISTS flags_-all)
    list(REMOVE_ITEM flags_+all "${flag}")
  endforeach()
  set(${out} ${flags_+all} PARENT_SCOPE)
endfunction()

velmora_hardening_flags(LDFLAGS velmora_hardening_ldflags)
add_link_options(${velmora_hardening_ldflags})
if(NOT VELMORA_SANITIZE)
  velmora_hardening_flags(CFLAGS velmora_hardening_cflags)
  velmora_hardening_flags(CXXFLAGS velmora_hardening_cxxflags)
  velmora_hardening_flags(CPPFLAGS velmora_hardening_cppflags)
  add_compile_options("$<$<COMPILE_LANGUAGE:C>:${velmora_hardening_cflags}>"
    "$<$<COMPILE_LANGUAGE:CXX>:${velmora_hardening_cxxflags}>")
  # _FORTIFY_SOURCE works only where the build optimises (glibc warns otherwise).
  add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${velmora_hardening_cppflags}>")
endif()

# The installation beyond the program and its assets (their rules stand beside their
# targets), and the Debian package of it: `cpack -G DEB` in a build tree.

# Names and version of the package are those of the build configuration the program
# reads (VELMORA_APP_NAME and the others, read in the top CMakeLists.txt).
string(TOLOWER "${VELMORA_APP_NAME}" VELMORA_PACKAGE_NAME)
string(REPLACE " " "-" VELMORA_PACKAGE_NAME "${VELMORA_PACKAGE_NAME}")
set(VELMORA_PACKAGE_MAINTAINER "${VELMORA_ORGANIZATION} <support@${VELMORA_DOMAIN}>"
  CACHE STRING "Maintainer of the Debian package (name <address>)")

# The analytics library is the program's own: a private folder (on a multiarch system
# the architecture's, /usr/lib/<triplet>/velmora, which the library cache does not read),
# found through the program's run path relative to its own folder.
if(CMAKE_LIBRARY_ARCHITECTURE)
  set(VELMORA_INSTALL_PRIVATE_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}/velmora")
else()
  set(VELMORA_INSTALL_PRIVATE_LIBDIR "${CMAKE_INSTALL_LIBDIR}/velmora")
endif()
install(TARGETS ku-analytics LIBRARY DESTINATION ${VELMORA_INSTALL_PRIVATE_LIBDIR})
file(RELATIVE_PATH velmora_libdir_from_bindir "${CMAKE_INSTALL_FULL_BINDIR}"
  "${CMAKE_INSTALL_PREFIX}/${VELMORA_INSTALL_PRIVATE_LIBDIR}")
set_target_properties(velmora PROPERTIES INSTALL_RPATH "$ORIGIN/${velmora_libdir_from_bindir}")

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)

# Desktop entry and icon, under the freedesktop.org names the launchers look for.
set(VELMORA_DESKTOP_EXEC velmora)
set(VELMORA_DESKTOP_ICON velmora)
configure_file(${packaging_dir}/velmora.desktop.in ${packaging_out}/velmora.desktop @ONLY)
install(FILES ${packaging_out}/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${packaging_dir}/velmora.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The virtual audio device as a user service of the sound session, enabled for every
# user: each sound server's user service wants it (links under /usr, which only the
# package owns). The unit names the program by the prefix it is installed under (a
# package's differs from the build's), so it is written when installed.
set(VELMORA_SYSTEMD_USER_UNITDIR lib/systemd/user)
set(VELMORA_SONABRIDGE_PATH_AT_INSTALL "@VELMORA_SONABRIDGE_PATH@")
configure_file(${packaging_dir}/sonabridge.service.in ${packaging_out}/sonabridge.service.in @ONLY)
install(CODE "
  set(VELMORA_SONABRIDGE_PATH \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/sonabridge\")
  configure_file(\"${packaging_out}/sonabridge.service.in\" \"${packaging_out}/installed/sonabridge.service\" @ONLY)")
install(FILES ${packaging_out}/installed/sonabridge.service DESTINATION ${VELMORA_SYSTEMD_USER_UNITDIR})
foreach(sound_service pulseaudio.service pipewire-pulse.service)
  file(MAKE_DIRECTORY ${packaging_out}/wants/${sound_service}.wants)
  file(CREATE_LINK ../sonabridge.service ${packaging_out}/wants/${sound_service}.wants/sonabridge.service SYMBOLIC)
  install(DIRECTORY ${packaging_out}/wants/${sound_service}.wants DESTINATION ${VELMORA_SYSTEMD_USER_UNITDIR})
endforeach()

# Copyright and change log where Debian keeps a package's documents (the log dated by
# the build, or by SOURCE_DATE_EPOCH when set; gzip keeps no time stamp of its own).
string(TIMESTAMP velmora_changelog_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
string(TIMESTAMP velmora_build_year "%Y" UTC)
set(VELMORA_PACKAGE_VERSION "${VELMORA_VERSION_NAME}.${VELMORA_BUILD_NUMBER}")
configure_file(${packaging_dir}/copyright.in ${packaging_out}/copyright @ONLY)
configure_file(${packaging_dir}/changelog.in ${packaging_out}/changelog @ONLY)
execute_process(COMMAND gzip -9nc INPUT_FILE ${packaging_out}/changelog OUTPUT_FILE ${packaging_out}/changelog.gz
  COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${packaging_out}/copyright ${packaging_out}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${VELMORA_PACKAGE_NAME})

# Manual pages of the two programs, as Debian keeps them (gzip -9n, dated by the build or
# by SOURCE_DATE_EPOCH). They name the data folder as the client makes it: the
# organisation's and the application's names without blanks.
string(TIMESTAMP VELMORA_MANUAL_DATE "%Y-%m-%d" UTC)
string(REPLACE " " "" VELMORA_DATA_ORGANIZATION "${VELMORA_ORGANIZATION}")
string(REPLACE " " "" VELMORA_DATA_APPLICATION "${VELMORA_APP_NAME}")
foreach(page velmora sonabridge)
  configure_file(${packaging_dir}/${page}.1.in ${packaging_out}/${page}.1 @ONLY)
  execute_process(COMMAND gzip -9nc INPUT_FILE ${packaging_out}/${page}.1 OUTPUT_FILE ${packaging_out}/${page}.1.gz
    COMMAND_ERROR_IS_FATAL ANY)
  install(FILES ${packaging_out}/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The package. Its file name is the one the update flow gives a downloaded package
# (<application name without spaces>.<version code>.deb); the version code is the build
# number. The libraries the programs link come from dpkg-shlibdeps; what they load at run
# time (QML modules, the SVG image plug-in) is named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${VELMORA_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR ${VELMORA_ORGANIZATION})
set(CPACK_PACKAGE_VERSION ${VELMORA_PACKAGE_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "meeting-room and classroom screen sharing")
# Lines of the long description (CPack indents them), each under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
${VELMORA_APP_NAME} joins a meeting by its id, or a receiver listed by the cloud
registry, and shares a screen, a window, the camera and the computer's sound
with the room's receiver and the other participants. It shows the presenter,
draws on a whiteboard overlay, shares files and links, and can take remote
control of a shared display.

The computer's sound reaches meetings through a virtual output device, Sona
Bridge, started with each user's sound server.]=])
string(CONFIGURE "${CPACK_PACKAGE_DESCRIPTION}" CPACK_PACKAGE_DESCRIPTION)
string(REPLACE " " "" velmora_file_base "${VELMORA_APP_NAME}")
set(CPACK_DEBIAN_FILE_NAME "${velmora_file_base}.${VELMORA_BUILD_NUMBER}.deb")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMORA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.${VELMORA_DOMAIN}")
# dpkg-shlibdeps on the programs and the library (packaging/shlibdeps.cmake.in).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
string(REGEX REPLACE "^/" "" velmora_staged_prefix "${CPACK_PACKAGING_INSTALL_PREFIX}")
set(VELMORA_PACKAGE_LINKED_FILES
  "${velmora_staged_prefix}/${CMAKE_INSTALL_BINDIR}/velmora"
  "${velmora_staged_prefix}/${CMAKE_INSTALL_BINDIR}/sonabridge"
  "${velmora_staged_prefix}/${VELMORA_INSTALL_PRIVATE_LIBDIR}/${CMAKE_SHARED_LIBRARY_PREFIX}ku-analytics${CMAKE_SHARED_LIBRARY_SUFFIX}")
string(REPLACE ";" " " VELMORA_PACKAGE_LINKED_FILES "${VELMORA_PACKAGE_LINKED_FILES}")
configure_file(${packaging_dir}/shlibdeps.cmake.in ${packaging_out}/shlibdeps.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${packaging_out}/shlibdeps.cmake)
# The program loads libavcodec when a call first decodes video (client/shell/CodecLibrary.cpp),
# and the analytics library loads libcurl when it first posts (platform/tracker/HttpClient.cpp),
# so dpkg-shlibdeps sees neither: libavcodec's package of the version it was built against, and
# libcurl's of the first version with every option the client sets (CURLOPT_PROTOCOLS_STR).
find_path(VELMORA_AVCODEC_INCLUDE_DIR libavcodec/version_major.h REQUIRED)
file(STRINGS ${VELMORA_AVCODEC_INCLUDE_DIR}/libavcodec/version_major.h velmora_avcodec_major
  REGEX "^#define LIBAVCODEC_VERSION_MAJOR ")
string(REGEX REPLACE "^.* ([0-9]+)$" "\\1" velmora_avcodec_major "${velmora_avcodec_major}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libavcodec${velmora_avcodec_major}, libcurl4 (>= 7.85.0), qml-module-qtquick2, qml-module-qtquick-window2, qml-module-qtquick-controls2, qml-module-qtquick-layouts, qml-module-qtgraphicaleffects, qml-module-qt-labs-platform, qml-module-qtwebengine, libqt5svg5")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, xdg-utils, fonts-noto-cjk, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

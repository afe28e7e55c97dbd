# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules and the Debian package. Included at the end of the top-level
# CMakeLists.txt, once the earth-tunnel target exists:
#   cmake --install <build> --prefix <dir>   installs the program and its menu entry
#   cpack --config <build>/CPackConfig.cmake builds
#     earth-tunnel_<version>-<revision>_<arch>.deb
include(GNUInstallDirs)

# The folder of this file, not CMAKE_CURRENT_SOURCE_DIR, so the rules work
# from whichever directory includes them.
get_filename_component(earth_tunnel_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(earth_tunnel_packaging "${earth_tunnel_root}/packaging")
# AppStream looks the entry up by its component id, so the installed file
# bears the id that earth-tunnel.metainfo.xml declares.
set(earth_tunnel_appstream_id "ru.earthtunnel.earth_tunnel")
# The package's own revision of the project's version: 1.0-1 is the first
# package of 1.0. packaging/changelog names the same version.
set(earth_tunnel_package_revision 1)
set(earth_tunnel_docdir "${CMAKE_INSTALL_DATADIR}/doc/earth-tunnel")

# The software-centre entry carries its own release list; a version bump that
# forgets it would ship a package whose metadata names the old version.
function(earth_tunnel_check_metainfo_version metainfo version)
  file(READ "${metainfo}" text)
  if(NOT text MATCHES "<release version=\"([^\"]+)\"")
    message(FATAL_ERROR "${metainfo}: no <release version=...> entry")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "${metainfo}: newest release is ${CMAKE_MATCH_1}, "
      "the project's version is ${version}; add a <release> for ${version}")
  endif()
endfunction()

# The package's changelog names the version it packages in its newest entry,
# "earth-tunnel (<version>-<revision>) ...".
function(earth_tunnel_check_changelog_version changelog version)
  file(STRINGS "${changelog}" first LIMIT_COUNT 1)
  if(NOT first MATCHES "^earth-tunnel \\(([^)]+)\\) ")
    message(FATAL_ERROR "${changelog}: the first line is no changelog entry")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "${changelog}: newest entry is ${CMAKE_MATCH_1}, "
      "the package is ${version}; add an entry for ${version}")
  endif()
endfunction()

# Debian wants the manual page and the changelog compressed with gzip -9n
# (-n: no name or time stamp, so the same text gives the same bytes). They
# are compressed when CMake configures, and again whenever the text changes.
find_program(EARTH_TUNNEL_GZIP gzip REQUIRED)
function(earth_tunnel_gzip source output)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
  execute_process(COMMAND "${EARTH_TUNNEL_GZIP}" -9n -c "${source}"
    OUTPUT_FILE "${output}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "gzip ${source}: ${result}")
  endif()
endfunction()

# Icons are named earth-<size>.png, one square size each; the theme wants them
# as apps/earth-tunnel.png in a folder per size.
function(earth_tunnel_install_icons icon_dir)
  file(GLOB icons CONFIGURE_DEPENDS "${icon_dir}/earth-*.png")
  if(NOT icons)
    message(WARNING "no icons in ${icon_dir}: the menu entry will have none")
  endif()
  foreach(icon IN LISTS icons)
    get_filename_component(name "${icon}" NAME)
    if(name MATCHES "^earth-([0-9]+)\\.png$")
      set(size "${CMAKE_MATCH_1}")
      install(FILES "${icon}"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps"
        RENAME earth-tunnel.png)
    endif()
  endforeach()
endfunction()

earth_tunnel_check_metainfo_version(
  "${earth_tunnel_packaging}/earth-tunnel.metainfo.xml" "${PROJECT_VERSION}")
earth_tunnel_check_changelog_version("${earth_tunnel_packaging}/changelog"
  "${PROJECT_VERSION}-${earth_tunnel_package_revision}")

set(earth_tunnel_compressed "${CMAKE_CURRENT_BINARY_DIR}/packaging")
file(MAKE_DIRECTORY "${earth_tunnel_compressed}")
earth_tunnel_gzip("${earth_tunnel_packaging}/earth-tunnel.1"
  "${earth_tunnel_compressed}/earth-tunnel.1.gz")
earth_tunnel_gzip("${earth_tunnel_packaging}/changelog"
  "${earth_tunnel_compressed}/changelog.Debian.gz")

# Directories the install creates are 0755 whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

install(TARGETS earth-tunnel RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# A stripped install (CPACK_STRIP_FILES, cmake --install --strip) also drops
# the compilers' version notes, as Debian's own packages do.
if(CMAKE_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/earth-tunnel\")
    endif()")
endif()
install(FILES "${earth_tunnel_packaging}/earth-tunnel.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${earth_tunnel_packaging}/earth-tunnel.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
  RENAME "${earth_tunnel_appstream_id}.metainfo.xml")
earth_tunnel_install_icons("${earth_tunnel_root}/resources/icons")
install(FILES "${earth_tunnel_compressed}/earth-tunnel.1.gz"
  DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${earth_tunnel_packaging}/copyright"
  "${earth_tunnel_compressed}/changelog.Debian.gz"
  DESTINATION "${earth_tunnel_docdir}")
install(FILES "${earth_tunnel_packaging}/lintian-overrides"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides"
  RENAME earth-tunnel)

# The Debian package. The program links its own code statically, so it needs
# the Qt 6 runtime, whose packages dpkg-shlibdeps reads off the binary, and
# its font.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME earth-tunnel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_RELEASE "${earth_tunnel_package_revision}")
# The project has no domain of its own: example.org stands in (see README).
set(CPACK_PACKAGE_CONTACT "Earth Tunnel developers <earth-tunnel@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "teaching model of a ball swinging in a tunnel through the Earth")
# CPack puts the summary on the first line of the Description itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A program for teaching physics. A ball dropped into a straight,
evacuated tunnel bored through a uniform Earth from pole to pole falls
through the centre, rises to the other pole and swings back in simple
harmonic motion, crossing in about 42 minutes from whatever height it
starts.
.
The main window shows the planet with a distance scale, the moving ball
and live readouts of displacement, velocity, acceleration and model time;
the run speed and the start height can be changed, and a stopwatch times
a stretch of the motion. A second window has a graph of the Earth's
density and tables of density, temperature and free-fall acceleration by
depth.
.
The interface is in Russian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The window layout was measured in the font fonts-wine ships; a stand-in
# has to shrink every text to fit. CPack adds what dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-wine)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Control files 0644 (md5sums included), as dpkg-deb wants them.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
find_program(EARTH_TUNNEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(EARTH_TUNNEL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", libqt6widgets6, libqt6gui6, libqt6core6")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)

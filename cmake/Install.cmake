# SPDX-License-Identifier: GPL-3.0-or-later
# Install rules. Included at the end of the top-level CMakeLists.txt, once the
# earth-tunnel target exists:
#   cmake --install <build> --prefix <dir>
# installs what any prefix needs: the program, its menu entry, AppStream
# metadata, icons, manual page and licence terms (COPYRIGHT, COPYING). The
# Debian package (debian/, built with dpkg-buildpackage) installs the same
# through debhelper's CMake support, debian/copyright in place of the
# licence files, and adds what only Debian reads: the changelog as
# changelog.Debian.gz and the lintian overrides.
include(GNUInstallDirs)

# The folder of this file, not CMAKE_CURRENT_SOURCE_DIR, so the rules work
# from whichever directory includes them.
get_filename_component(earth_tunnel_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(earth_tunnel_packaging "${earth_tunnel_root}/packaging")
# AppStream looks the entry up by its component id, so the installed file
# bears the id that earth-tunnel.metainfo.xml declares.
set(earth_tunnel_appstream_id "ru.earthtunnel.earth_tunnel")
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

# The Debian changelog's newest entry packages the project's version:
# "earth-tunnel (<version>-<revision>) ...".
function(earth_tunnel_check_changelog_version changelog version)
  file(STRINGS "${changelog}" first LIMIT_COUNT 1)
  if(NOT first MATCHES "^earth-tunnel \\(([^)-]+)-[^)]+\\) ")
    message(FATAL_ERROR "${changelog}: the first line is no changelog entry")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "${changelog}: newest entry packages ${CMAKE_MATCH_1}, "
      "the project's version is ${version}; add an entry for ${version}")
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
if(EXISTS "${earth_tunnel_root}/debian/changelog")
  earth_tunnel_check_changelog_version("${earth_tunnel_root}/debian/changelog"
    "${PROJECT_VERSION}")
endif()

# Directories the install creates are 0755 whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
  WORLD_READ WORLD_EXECUTE)

install(TARGETS earth-tunnel RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${earth_tunnel_packaging}/earth-tunnel.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${earth_tunnel_packaging}/earth-tunnel.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
  RENAME "${earth_tunnel_appstream_id}.metainfo.xml")
earth_tunnel_install_icons("${earth_tunnel_root}/resources/icons")
install(FILES "${earth_tunnel_packaging}/earth-tunnel.svg"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
# man reads a page compressed or not; the Debian package compresses it.
install(FILES "${earth_tunnel_packaging}/earth-tunnel.1"
  DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
# The licence terms, with the origin of the pictures and of the font, and the
# licence's text. The Debian package installs debian/copyright in their place
# (the same terms in Debian's machine-readable form), as Debian wants no
# second licence file.
option(EARTH_TUNNEL_INSTALL_LICENCE "install COPYRIGHT and COPYING in the documentation folder" ON)
if(EARTH_TUNNEL_INSTALL_LICENCE)
  install(FILES "${earth_tunnel_root}/COPYRIGHT" "${earth_tunnel_root}/COPYING"
    DESTINATION "${earth_tunnel_docdir}")
endif()

# What the last cmake --install of this build folder installed, removed.
add_custom_target(uninstall
  COMMAND "${CMAKE_COMMAND}" "-DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt"
    -P "${CMAKE_CURRENT_LIST_DIR}/Uninstall.cmake"
  COMMENT "removing what cmake --install installed"
  VERBATIM)

# The upstream release tarball, earth-tunnel-VERSION.tar.xz in the build
# folder, from the committed tree (tools/dist.sh).
add_custom_target(dist
  COMMAND sh "${earth_tunnel_root}/tools/dist.sh" "${PROJECT_BINARY_DIR}"
  COMMENT "earth-tunnel-${PROJECT_VERSION}.tar.xz from the committed tree"
  VERBATIM)

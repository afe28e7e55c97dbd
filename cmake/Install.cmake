# Install rules and the Debian package. Included at the end of the top-level
# CMakeLists.txt, once the earth-tunnel target exists:
#   cmake --install <build> --prefix <dir>   installs the program and its menu entry
#   cpack --config <build>/CPackConfig.cmake builds earth-tunnel_<version>_<arch>.deb
include(GNUInstallDirs)

# The folder of this file, not CMAKE_CURRENT_SOURCE_DIR, so the rules work
# from whichever directory includes them.
get_filename_component(earth_tunnel_root "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(earth_tunnel_packaging "${earth_tunnel_root}/packaging")
# AppStream looks the entry up by its component id, so the installed file
# bears the id that earth-tunnel.metainfo.xml declares.
set(earth_tunnel_appstream_id "ru.earthtunnel.earth_tunnel")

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

install(TARGETS earth-tunnel RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES "${earth_tunnel_packaging}/earth-tunnel.desktop"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${earth_tunnel_packaging}/earth-tunnel.metainfo.xml"
  DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
  RENAME "${earth_tunnel_appstream_id}.metainfo.xml")
earth_tunnel_install_icons("${earth_tunnel_root}/resources/icons")

# The Debian package. The program links its own code statically, so it needs
# only the Qt 6 runtime; dpkg-shlibdeps reads the exact packages off the binary.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME earth-tunnel)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Earth Tunnel developers <earth-tunnel@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "teaching model: a body swinging in a tunnel through the Earth")
# CPack puts the summary on the first line of the Description itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A ball dropped into a straight, evacuated tunnel bored through a uniform
Earth from pole to pole falls through the centre, rises to the other pole
and swings back in simple harmonic motion. The program shows the motion
with live readouts of displacement, velocity, acceleration and time, a
stopwatch, and reference pages on the Earth's density. Russian interface.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-wine)
find_program(EARTH_TUNNEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(EARTH_TUNNEL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6, libqt6gui6, libqt6core6")
endif()
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_GENERATOR "")
include(CPack)

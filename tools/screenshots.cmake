# SPDX-License-Identifier: GPL-3.0-or-later
# earth-tunnel-screenshots takes the README's pictures of the real windows on
# Qt's offscreen platform. Run by hand, like make-planet:
#   cmake --build <dir> --target screenshots
# writes docs/screenshots/*.png, which are committed.
add_executable(earth-tunnel-screenshots EXCLUDE_FROM_ALL
  ${CMAKE_CURRENT_LIST_DIR}/screenshots.cpp)
target_link_libraries(earth-tunnel-screenshots PRIVATE earthtunnel)

cmake_path(SET screenshots_dir NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../docs/screenshots)
add_custom_target(screenshots
  COMMAND earth-tunnel-screenshots ${screenshots_dir}
  DEPENDS earth-tunnel-screenshots
  COMMENT "Taking the windows' pictures into docs/screenshots"
  VERBATIM)

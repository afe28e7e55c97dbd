#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian bookworm packages the build, the program and the tests
# need, when they are missing. Uses sudo unless we are root.
set -eu

# qt6-svg-dev: the lab window saves its pictures as SVG (QSvgGenerator).
# The second line: a real X server with a window manager, a Wayland
# compositor with Qt's Wayland plugin, and the tools that drive them, for the
# tests with real input; the last, the screen reader whose speech
# tools/orca-log.sh records.
PACKAGES="g++ make cmake qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev fonts-wine desktop-file-utils appstream
  xvfb xdotool x11-xkb-utils xkb-data x11-utils openbox wmctrl weston sway xwayland qt6-wayland dbus at-spi2-core python3-pyatspi
  orca speech-dispatcher"

missing=""
for package in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
    missing="$missing $package"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
else
  as_root="sudo"
fi
echo "Installing:$missing"
$as_root apt-get update
# shellcheck disable=SC2086 # the package list is meant to split
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program natively on Wayland under a headless weston, where Qt
# draws the windows' title bars itself. With SHOTS set to a folder, weston
# allows weston-screenshooter, and the test leaves pictures of the screen
# there. Exits 77, which CTest counts as skipped, where weston or Qt's
# Wayland plugin is missing or weston does not start.
set -eu
. "$(dirname "$0")/session-common.sh"
need_weston

unset DISPLAY
debug=""
[ -n "${SHOTS:-}" ] && debug="--debug"
weston_session --use-pixman --width=1280 --height=1024 $debug

status=0
QT_QPA_PLATFORM=wayland "$@" || status=$?
exit "$status"

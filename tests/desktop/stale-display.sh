#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A DISPLAY left over from a session whose X server has gone, and a working
# Wayland compositor (a headless weston): the real program, with no platform
# chosen, runs on Wayland and says nothing of X. Exits 77 (skipped) without
# weston or Qt's Wayland plugin.
set -eu
program="$1"
. "$(dirname "$0")/session-common.sh"

need_weston

weston_session

# The first display number with neither a socket nor a lock file: no X
# server is there.
number=90
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done
export DISPLAY=":$number"

env -u QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS=disabled: "$program" >"$work/program.log" 2>&1 &
app_pid=$!
# Still running after a while: its window is up on the compositor.
sleep 3
failed=0
if ! kill -0 "$app_pid" 2>/dev/null; then
  echo "FAIL: the program ended; it printed:"
  cat "$work/program.log"
  app_pid=""
  exit 1
fi
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=""
if grep -i -E "could not connect to display|platform plugin \"?xcb" "$work/program.log"; then
  echo "FAIL: with DISPLAY=$DISPLAY and no X server the program tried X first (above)"
  failed=1
else
  echo "PASS: the program ran on Wayland and printed nothing of X"
fi
exit $failed

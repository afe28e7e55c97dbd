#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Which platform the real program runs on when an X server and a Wayland
# compositor are both there, as on a GNOME or Plasma desktop with XWayland:
# X unless the user chose Wayland. Runs inside x11-session.sh (DISPLAY set);
# starts a headless weston. Exits 77 (skipped) without weston or Qt's
# Wayland plugin.
set -eu
program="$1"
. "$(dirname "$0")/session-common.sh"

need_weston

export XDG_SESSION_TYPE=wayland
weston_session

caption="Земля - колебания тела в грвитационном поле"
failed=0

window_on_x() { xdotool search --name "$caption" >/dev/null 2>&1; }

# Starts the program with the given platform choice (empty: none) and
# reports whether its main window came up on the X server.
on_x() {
  if [ -n "$1" ]; then
    env QT_QPA_PLATFORM="$1" "$program" >"$work/program.log" 2>&1 &
  else
    env -u QT_QPA_PLATFORM "$program" >"$work/program.log" 2>&1 &
  fi
  app_pid=$!
  found=1
  wait_until 50 window_on_x && found=0
  if ! kill -0 "$app_pid" 2>/dev/null; then
    echo "the program ended; it printed:"
    cat "$work/program.log"
    app_pid=""
    return 2
  fi
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
  return $found
}

status=0
on_x "" || status=$?
if [ "$status" -eq 0 ]; then
  echo "PASS: no platform chosen: the program runs through X"
else
  echo "FAIL: no platform chosen: the main window did not come up on the X server"
  failed=1
fi

status=0
on_x wayland || status=$?
if [ "$status" -eq 1 ]; then
  echo "PASS: Wayland chosen: the program runs, and not through X"
else
  echo "FAIL: Wayland chosen: the program went to the X server or ended ($status)"
  failed=1
fi
exit $failed

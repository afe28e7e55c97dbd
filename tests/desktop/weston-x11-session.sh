#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program under weston with its desktop shell, weston itself
# running in a fresh Xvfb (its X11 backend), so that keys typed into that
# Xvfb with xdotool reach weston as a user's would (WESTON_INPUT_DISPLAY
# names it): natively on Wayland, or with --xwayland through X on weston's
# XWayland. Exits 77, which CTest counts as skipped, where weston, Xvfb,
# xdotool, xprop, Xwayland or Qt's Wayland plugin is missing or weston does
# not start.
#   weston-x11-session.sh [--xwayland] PROGRAM [ARGUMENT...]
set -eu
. "$(dirname "$0")/session-common.sh"
xwayland=""
if [ "${1:-}" = "--xwayland" ]; then
  xwayland=1
  shift
fi
need weston
need Xvfb
need xdotool
need xprop
if [ -n "$xwayland" ]; then need Xwayland; else need_qt_wayland; fi

work=$(mktemp -d)
chmod 700 "$work"
cleanup() {
  [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

start_xvfb 1300x1050x24
WESTON_INPUT_DISPLAY="$x_display"
export WESTON_INPUT_DISPLAY

export XDG_RUNTIME_DIR="$work"
export WAYLAND_DISPLAY=wayland-test
options=""
[ -n "$xwayland" ] && options="--xwayland"
# shellcheck disable=SC2086 # the option list is meant to split
DISPLAY="$WESTON_INPUT_DISPLAY" weston --backend=x11-backend.so --width=1280 --height=1024 \
  --socket="$WAYLAND_DISPLAY" --idle-time=0 $options >"$work/weston.log" 2>&1 &
weston_pid=$!
wait_until 100 test -S "$work/$WAYLAND_DISPLAY" || skip "weston did not start: $(tail -n 5 "$work/weston.log")"
# The keys go to the window under the pointer: weston's.
DISPLAY="$WESTON_INPUT_DISPLAY" xdotool mousemove 640 500

# Under AddressSanitizer: libxkbcommon-x11 copies the keymap's atom names
# with strndup from buffers that are not NUL-terminated, which the strict
# string checks take for an overflow in that library (as in x11-session.sh).
if [ -n "${ASAN_OPTIONS:-}" ]; then
  ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  export ASAN_OPTIONS
fi

status=0
if [ -n "$xwayland" ]; then
  # weston names its XWayland display in its log.
  x_named() { grep -q "xserver listening on display" "$work/weston.log"; }
  wait_until 100 x_named || skip "weston started no XWayland: $(tail -n 5 "$work/weston.log")"
  DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | tail -n 1)
  export DISPLAY
  x_up() { xprop -root >/dev/null 2>&1; }
  wait_until 100 x_up || skip "weston's XWayland on $DISPLAY does not answer"
  QT_QPA_PLATFORM=xcb "$@" || status=$?
else
  unset DISPLAY
  QT_QPA_PLATFORM=wayland "$@" || status=$?
fi
exit "$status"

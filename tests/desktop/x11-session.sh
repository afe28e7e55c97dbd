#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program against a real X server: a fresh Xvfb with the keyboard
# layouts us,ru, and with --wm a window manager (openbox). Exits 77, which
# CTest counts as skipped, when the tools are not installed.
set -eu

with_wm=""
if [ "${1:-}" = "--wm" ]; then
  with_wm=1
  shift
fi

. "$(dirname "$0")/session-common.sh"
need Xvfb
need xdotool
need setxkbmap
if [ -n "$with_wm" ]; then need openbox; need wmctrl; fi

work=$(mktemp -d)
cleanup() {
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

start_xvfb 1280x1024x24
DISPLAY="$x_display"
export DISPLAY

# The usual Russian desktop: Latin and Cyrillic groups, switched by Caps Lock
# (so that a test can lock the second group with ISO_Next_Group).
setxkbmap -layout us,ru -option "" -option grp:caps_toggle

# The server gives the core keyboard the keymap of the device that typed
# last and tells every client the keymap changed. xdotool types through a
# device of its own (XTEST), so its first key would make the window manager
# reload its key bindings as that very key arrives, and the key could be
# lost. One key typed now, before any client listens, makes that switch for
# the whole session.
xdotool key shift

if [ -n "$with_wm" ]; then
  HOME="$work" openbox --sm-disable >"$work/wm.log" 2>&1 &
  wm_pid=$!
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
  wait_until 100 wm_running || true
fi

# Under AddressSanitizer: libxkbcommon-x11 copies the keymap's atom names
# with strndup from buffers that are not NUL-terminated, which the strict
# string checks take for an overflow in that library.
if [ -n "${ASAN_OPTIONS:-}" ]; then
  ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  export ASAN_OPTIONS
fi

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
exit "$status"

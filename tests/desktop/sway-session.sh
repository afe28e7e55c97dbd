#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program natively on Wayland under a headless sway, a
# compositor that refuses to raise a shown window when a program asks, or
# with --xwayland through X on sway's XWayland, as a program that prefers X
# runs there. Exits 77, which CTest counts as skipped, where sway, Qt's
# Wayland plugin or Xwayland is missing or sway does not start.
#   sway-session.sh [--xwayland] PROGRAM [ARGUMENT...]
set -eu
. "$(dirname "$0")/session-common.sh"
xwayland=""
if [ "${1:-}" = "--xwayland" ]; then
  xwayland=1
  shift
fi
need sway
need swaymsg
if [ -n "$xwayland" ]; then need Xwayland; else need_qt_wayland; fi

# sway will not run as root: as root, it runs as nobody, and the test, as
# root, can still reach its sockets.
as_user=""
if [ "$(id -u)" -eq 0 ]; then
  need runuser
  as_user="runuser -u nobody --"
fi

work=$(mktemp -d)
chmod 700 "$work"
[ -n "$as_user" ] && chown nobody "$work"
cleanup() {
  [ -n "${sway_pid:-}" ] && kill "$sway_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

export XDG_RUNTIME_DIR="$work"
unset DISPLAY WAYLAND_DISPLAY
# sway's own settings: it does not activate a shown window that Qt 6.4
# asks it to (Qt's request carries no token sway accepts).
printf 'output * resolution 1280x1024\n' >"$work/config"
[ -n "$xwayland" ] && printf 'xwayland enable\n' >>"$work/config"
$as_user env XDG_RUNTIME_DIR="$work" HOME="$work" SWAYSOCK="$work/sway.sock" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway --config "$work/config" >"$work/sway.log" 2>&1 &
sway_pid=$!
socket_up() { test -S "$work/sway.sock" && ls "$work"/wayland-* >/dev/null 2>&1; }
wait_until 100 socket_up || skip "sway did not start: $(tail -n 5 "$work/sway.log")"
WAYLAND_DISPLAY=$(basename "$(ls "$work"/wayland-* | grep -v lock | head -n 1)")
SWAYSOCK="$work/sway.sock"
export WAYLAND_DISPLAY SWAYSOCK

# Under AddressSanitizer: libxkbcommon-x11 copies the keymap's atom names
# with strndup from buffers that are not NUL-terminated, which the strict
# string checks take for an overflow in that library (as in x11-session.sh).
if [ -n "${ASAN_OPTIONS:-}" ]; then
  ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  export ASAN_OPTIONS
fi

status=0
if [ -n "$xwayland" ]; then
  # sway hands its XWayland display to the programs it starts.
  $as_user env SWAYSOCK="$SWAYSOCK" swaymsg exec "echo \$DISPLAY >$work/display" >/dev/null
  wait_until 100 test -s "$work/display" || skip "sway did not tell its X display"
  DISPLAY=$(cat "$work/display")
  export DISPLAY
  # XWayland lets in only the user sway runs as: the test runs as that user.
  x_up() { $as_user env DISPLAY="$DISPLAY" xprop -root >/dev/null 2>&1; }
  need xprop
  wait_until 100 x_up || skip "sway's XWayland on $DISPLAY does not answer"
  $as_user env HOME="$work" XDG_RUNTIME_DIR="$work" SWAYSOCK="$SWAYSOCK" DISPLAY="$DISPLAY" \
    QT_QPA_PLATFORM=xcb "$@" || status=$?
else
  QT_QPA_PLATFORM=wayland "$@" || status=$?
fi
exit "$status"

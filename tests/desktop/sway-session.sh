#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program natively on Wayland under a headless sway, a
# compositor that refuses to raise a shown window when a program asks.
# Exits 77, which CTest counts as skipped, where sway or Qt's Wayland
# plugin is missing or sway does not start.
set -eu
. "$(dirname "$0")/session-common.sh"
need sway
need swaymsg
need_qt_wayland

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
$as_user env XDG_RUNTIME_DIR="$work" HOME="$work" SWAYSOCK="$work/sway.sock" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway --config "$work/config" >"$work/sway.log" 2>&1 &
sway_pid=$!
socket_up() { test -S "$work/sway.sock" && ls "$work"/wayland-* >/dev/null 2>&1; }
wait_until 100 socket_up || skip "sway did not start: $(tail -n 5 "$work/sway.log")"
WAYLAND_DISPLAY=$(basename "$(ls "$work"/wayland-* | grep -v lock | head -n 1)")
SWAYSOCK="$work/sway.sock"
export WAYLAND_DISPLAY SWAYSOCK

status=0
QT_QPA_PLATFORM=wayland "$@" || status=$?
exit "$status"

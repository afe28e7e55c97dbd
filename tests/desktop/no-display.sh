#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Where the real program can open no window it ends with status 1 and one
# line on standard error, in the locale's language, that names each
# variable it tried with its value and says what to do; it never aborts.
#   - DISPLAY naming no X server, no Wayland socket;
#   - DISPLAY and WAYLAND_DISPLAY both stale (a socket file nobody listens on);
#   - a Wayland compositor (headless weston) and no X, without Qt's Wayland
#     plugin: the program is copied beside a qt.conf whose plugin folder
#     holds only the X plugin, as an install without qt6-wayland has;
#   - QT_QPA_PLATFORM=xcb chosen with no X server.
# The weston cases are skipped, with a message, without weston.
set -eu
program="$1"
. "$(dirname "$0")/session-common.sh"

case "${LC_ALL:-${LANG:-}}" in
  ru*) start_advice="в графическом сеансе"; install_advice="Установите"; chosen_advice="Уберите QT_QPA_PLATFORM" ;;
  *) start_advice="in a desktop session"; install_advice="Install"; chosen_advice="Unset QT_QPA_PLATFORM" ;;
esac

scratch=$(mktemp -d)
chmod 700 "$scratch"
trap 'rm -rf "$scratch"' EXIT INT TERM

# The first display number with neither a socket nor a lock file.
number=90
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
  number=$((number + 1))
done
stale_display=":$number"

failed=0
ran=0
# expect NAME ADVICE TEXT... -- COMMAND...: COMMAND ends with status 1 and
# prints one line holding ADVICE and each TEXT.
expect() {
  name=$1 advice=$2
  shift 2
  texts=""
  while [ "$1" != "--" ]; do texts="$texts
$1"; shift; done
  shift
  ran=$((ran + 1))
  status=0
  timeout 20 "$@" >"$scratch/out" 2>"$scratch/err" </dev/null || status=$?
  lines=$(wc -l <"$scratch/err")
  problem=""
  [ "$status" -eq 1 ] || problem="exit status $status, not 1"
  [ "$lines" -eq 1 ] || problem="$problem; $lines lines on stderr, not one"
  grep -q -F -- "$advice" "$scratch/err" || problem="$problem; no '$advice'"
  printf '%s\n' "$texts" | while IFS= read -r text; do
    [ -z "$text" ] || grep -q -F -- "$text" "$scratch/err" || echo "$text"
  done >"$scratch/missing"
  [ -s "$scratch/missing" ] && problem="$problem; not named: $(tr '\n' ' ' <"$scratch/missing")"
  if [ -n "$problem" ]; then
    echo "FAIL: $name: $problem; it printed:"
    cat "$scratch/err"
    failed=1
  else
    echo "PASS: $name: $(cat "$scratch/err")"
  fi
}

runtime="$scratch/runtime"
mkdir -m 700 "$runtime"
expect "no X server, no Wayland socket" "$start_advice" \
  "DISPLAY=\"$stale_display\"" "WAYLAND_DISPLAY" "XDG_RUNTIME_DIR=\"$runtime\"" -- \
  env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$stale_display" XDG_RUNTIME_DIR="$runtime" "$program"

# A socket file left by a compositor that has gone: bound once, never listened on.
if command -v python3 >/dev/null 2>&1; then
  python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$runtime/wayland-stale"
  expect "both stale" "$start_advice" \
    "DISPLAY=\"$stale_display\"" "WAYLAND_DISPLAY=\"wayland-stale\"" "XDG_RUNTIME_DIR=\"$runtime\"" -- \
    env -u QT_QPA_PLATFORM DISPLAY="$stale_display" WAYLAND_DISPLAY=wayland-stale XDG_RUNTIME_DIR="$runtime" "$program"
else
  echo "SKIPPED: both stale: python3 is not installed to leave a stale socket"
fi

if command -v weston >/dev/null 2>&1; then
  # weston_session sets XDG_RUNTIME_DIR and WAYLAND_DISPLAY and removes its
  # folder at exit, and the scratch folder with it.
  weston_session
  trap 'end_weston_session; rm -rf "$scratch"' EXIT INT TERM
  installed="$scratch/installed"
  mkdir -p "$installed/plugins/platforms"
  cp "$program" "$installed/earth-tunnel"
  printf '[Paths]\nPlugins=%s\n' "$installed/plugins" >"$installed/qt.conf"
  for plugin in /usr/lib/*/qt6/plugins/platforms/libqxcb.so; do
    [ -e "$plugin" ] && ln -s "$plugin" "$installed/plugins/platforms/"
  done
  expect "Wayland only, no Qt Wayland plugin" "$install_advice" \
    "DISPLAY" "WAYLAND_DISPLAY=\"$WAYLAND_DISPLAY\"" "XDG_RUNTIME_DIR=\"$XDG_RUNTIME_DIR\"" "qt6-wayland" -- \
    env -u QT_QPA_PLATFORM -u DISPLAY "$installed/earth-tunnel"
  expect "QT_QPA_PLATFORM=xcb, no X server" "$chosen_advice" \
    "QT_QPA_PLATFORM=\"xcb\"" "DISPLAY=\"$stale_display\"" "WAYLAND_DISPLAY=\"$WAYLAND_DISPLAY\"" -- \
    env QT_QPA_PLATFORM=xcb DISPLAY="$stale_display" "$program"
else
  echo "SKIPPED: the Wayland cases: weston is not installed"
fi
[ "$ran" -gt 0 ] || skip "no case could run"
exit $failed

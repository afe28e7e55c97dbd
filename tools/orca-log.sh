#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says about a short run of the program, written to a log: start,
# pause, restart, the stopwatch and its report, the information window paged
# through, the exit question. Runs in a fresh Xvfb with a window manager and
# its own buses (tests/desktop/x11-session.sh, a11y-session.sh); nothing is
# spoken aloud, Orca's speech is taken from its debug output.
#
#   tools/orca-log.sh [PROGRAM] [LOG]   (defaults: build/earth-tunnel, orca-speech.log)
#
# Needs orca (apt-get install -y --no-install-recommends orca speech-dispatcher).
set -eu

if [ "${1:-}" != "--inside" ]; then
  root=$(cd "$(dirname "$0")/.." && pwd)
  program=$(realpath "${1:-$root/build/earth-tunnel}")
  log=$(realpath -m "${2:-orca-speech.log}")
  command -v orca >/dev/null 2>&1 || { echo "orca is not installed"; exit 77; }
  exec sh "$root/tests/desktop/x11-session.sh" --wm \
    sh "$root/tests/desktop/a11y-session.sh" sh "$0" --inside "$program" "$log"
fi
program="$2"
log="$3"

work=$(mktemp -d)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${orca_pid:-}" ] && kill "$orca_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Orca with fresh preferences and speech through speech-dispatcher's dummy
# module; what it would say is in its debug output either way.
export HOME="$work"
mkdir -p "$work/.config/speech-dispatcher"
echo 'AddModule "dummy" "sd_dummy" ""' >"$work/.config/speech-dispatcher/speechd.conf"
echo 'DefaultModule dummy' >>"$work/.config/speech-dispatcher/speechd.conf"
orca --replace --user-prefs "$work/orca" --debug-file "$work/orca.debug" >"$work/orca.out" 2>&1 &
orca_pid=$!
sleep 5

"$program" >"$work/program.out" 2>&1 &
app_pid=$!

# The program's window of that title (UTF-8, as WM_NAME may be garbled).
window() {
  for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    if LC_ALL=C.UTF-8 xprop -id "$id" -notype _NET_WM_NAME | grep -qF "\"$1\""; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

activate() {
  for _ in $(seq 50); do
    id=$(window "$1") && break
    sleep 0.2
  done
  xdotool windowactivate --sync "$id"
  sleep 1
}

# Presses the keys one by one, with time to speak between them.
press() {
  for k in "$@"; do
    echo "--- key $k" >>"$work/steps"
    xdotool key --clearmodifiers "$k"
    sleep 2
  done
}

main="Земля - колебания тела в грвитационном поле"
activate "$main"
press p p a t
sleep 2
press t Return
# "Дополнительно" is clicked where AT-SPI says it is.
/usr/bin/python3 - "$app_pid" <<'EOF'
import subprocess, sys
import pyatspi
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == int(sys.argv[1]):
        button = pyatspi.findDescendant(app, lambda a: a.name == "Дополнительно"
                                        and a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        box = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                        str(box.y + box.height // 2), "click", "1"], check=True)
EOF
sleep 2
press ctrl+Tab ctrl+Tab ctrl+Tab Escape
activate "$main"
press x Escape x Return
sleep 2

# Orca's debug output names each utterance "SPEECH OUTPUT: '...'".
grep -a "SPEECH OUTPUT" "$work/orca.debug" >"$log" || true
echo "$(wc -l <"$log") utterances in $log"

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# What Orca says about a run of the program, written to a log with the time
# of day on each line and, after each key, the delay to Orca's first speech
# about it (tools/orca_speech_log.py): start, the presets while the body
# moves, the information window paged through at "Нормально", the density
# table read line by line, the arrows in a spin edit, P, A and T heard, the
# stopwatch's report, a start height entered, the exit question, and flat
# review while the body moves. Runs in a fresh Xvfb with a window manager
# and its own buses (tests/desktop/x11-session.sh, a11y-session.sh);
# nothing is spoken aloud, Orca's speech is taken from its debug output.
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
    sh "$root/tests/desktop/a11y-session.sh" sh "$root/tools/orca-log.sh" --inside "$program" "$log"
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
  echo "$(date +%H:%M:%S.%N) activate $1" >>"$work/steps"
  for _ in $(seq 50); do
    id=$(window "$1") && break
    sleep 0.2
  done
  xdotool windowactivate --sync "$id"
  sleep 1
}
# Presses the keys one by one, with time to speak between them; each key
# is written down with the time of day it went, as Orca's lines carry it.
press() {
  for k in "$@"; do
    echo "$(date +%H:%M:%S.%N) $k" >>"$work/steps"
    xdotool key --clearmodifiers "$k"
    sleep "${pause:-2}"
  done
}

# Clicks the program's control of that role and name where AT-SPI says it is.
click() {
  echo "$(date +%H:%M:%S.%N) click $2" >>"$work/steps"
  /usr/bin/python3 - "$app_pid" "$1" "$2" <<'PY'
import subprocess, sys
import pyatspi
pid, role, name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.get_process_id() == pid:
        found = pyatspi.findDescendant(app, lambda a: a.name == name and a.getRoleName() == role)
        box = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                        str(box.y + box.height // 2), "click", "1"], check=True)
PY
  sleep 2
}

main="Земля - колебания тела в грвитационном поле"
activate "$main"
sleep 2
# The motion started, then every preset while it runs, back to "Нормально".
pause=3 press p f n s r n
# Flat review while it runs (the keypad's 8, then 9 line by line): the start
# button reads as the screen shows it, "Пауза (P)".
press KP_Up KP_Page_Up KP_Page_Up KP_Page_Up KP_Page_Up
# The information window paged through while the body moves.
click "push button" "Дополнительно"
press ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab
# The density table ("Плотность - таблица", two pages on), line by line.
press ctrl+Tab ctrl+Tab Tab ctrl+Home
pause=1 press Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down Down
# Escape closes the information window; the main window has the focus.
press Escape
activate "$main"
# The state on F2, paused, then running at "Нормально": the centre passed
# and the turn are told as they come.
press F2
press p
pause=6 press F2
press p
# On the fall page: F2 adds the balls; Tab after M is heard; running, the
# arrivals at the far end are told.
click "push button" "Дополнительно"
press ctrl+Tab ctrl+Tab ctrl+Tab ctrl+Tab F2 m Tab
pause=9 press p
press p F2
# On the chord page: an angle entered is heard with its times, a refused one
# told, an arrow heard; Escape, with the focus out of the edit, closes.
press ctrl+Tab
click "spin button" "Угол между концами тоннеля, градусы"
press ctrl+a 6 0 Return ctrl+a 0 Return Up
press Tab Escape
activate "$main"
# The arrows in the timer's interval (the focus was left on "Дополнительно").
press p Tab Up Up Down
# P, A and T with the focus left in the edit; the stopwatch's report.
press p a t t Return
# A new start height typed and entered: the restart heard.
press Tab Tab ctrl+a 5 0 0 0 Return
press x Escape x Return
sleep 2

/usr/bin/python3 "$(dirname "$0")/orca_speech_log.py" "$work/steps" "$work/orca.debug" "$log"
echo "$(grep -c '^[0-9:.]*      ' "$log") utterances in $log"

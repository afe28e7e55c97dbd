# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the desktop test sessions: what each of them needs to start a
# server and give up cleanly.

# skip MESSAGE...: the test cannot run here; CTest counts exit 77 as skipped.
skip() {
  echo "SKIPPED: $*"
  exit 77
}

# need COMMAND: skips unless COMMAND is installed.
need() {
  command -v "$1" >/dev/null 2>&1 || skip "'$1' is not installed; tools/test.sh installs it"
}

# wait_until TRIES COMMAND...: runs COMMAND every tenth of a second until it
# succeeds, TRIES times at most; fails if it never did.
wait_until() {
  tries=$1
  shift
  while ! "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# start_xvfb GEOMETRY: a fresh Xvfb with a WIDTHxHEIGHTxDEPTH screen, which
# picks a free display, logging to xvfb.log in work; its pid in x_pid and
# its display (":N") in x_display. Skips if it does not start.
# -noreset: the server would otherwise drop the keyboard layout when the
# last client (setxkbmap) disconnects. Its stdin must be open: it hands
# keymaps to xkbcomp through a pipe.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp -noreset \
    3>"$work/display" </dev/null >"$work/xvfb.log" 2>&1 &
  x_pid=$!
  # It writes the display's number once it accepts clients.
  wait_until 100 test -s "$work/display" || skip "Xvfb did not start: $(cat "$work/xvfb.log")"
  x_display=":$(cat "$work/display")"
}

# need_qt_wayland: skips unless Qt's Wayland platform plugin is there.
need_qt_wayland() {
  ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 ||
    skip "Qt's Wayland platform plugin (qt6-wayland) is not installed"
}

# need_weston: skips unless weston and Qt's Wayland platform plugin are there.
need_weston() {
  need weston
  need_qt_wayland
}

# start_weston [OPTION...]: a headless weston on the socket WAYLAND_DISPLAY
# in XDG_RUNTIME_DIR, logging to weston.log there, with any further options;
# its pid in weston_pid. Skips if its socket does not come up.
start_weston() {
  weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 "$@" \
    >"$XDG_RUNTIME_DIR/weston.log" 2>&1 &
  weston_pid=$!
  wait_until 100 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
    skip "weston did not start: $(cat "$XDG_RUNTIME_DIR/weston.log")"
}

# weston_session [OPTION...]: a folder of the session's own in work, which
# only this user can enter, as XDG_RUNTIME_DIR, and start_weston in it with
# the options. At exit weston and the program whose pid is in app_pid are
# stopped and the folder removed.
weston_session() {
  work=$(mktemp -d)
  chmod 700 "$work"
  trap end_weston_session EXIT INT TERM
  export XDG_RUNTIME_DIR="$work"
  export WAYLAND_DISPLAY=wayland-test
  start_weston "$@"
}

end_weston_session() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null || true
  rm -rf "$work"
}

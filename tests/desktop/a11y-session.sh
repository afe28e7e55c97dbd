#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command as a screen reader's session would have it: a session bus of
# its own, the accessibility bus on it marked as wanted by a screen reader
# (which is what turns Qt's AT-SPI bridge on), and pyatspi to read it. Runs
# inside x11-session.sh --wm (DISPLAY set). Exits 77 (skipped) when the tools
# are missing or the accessibility bus cannot start.
set -eu
launcher=/usr/libexec/at-spi-bus-launcher

. "$(dirname "$0")/session-common.sh"

if [ "${1:-}" != "--in-session" ]; then
  command -v dbus-run-session >/dev/null 2>&1 || skip "dbus-run-session is not installed (dbus-daemon); tools/test.sh installs it"
  command -v dbus-send >/dev/null 2>&1 || skip "dbus-send is not installed (dbus-bin); tools/test.sh installs it"
  [ -x "$launcher" ] || skip "$launcher is not installed (at-spi2-core); tools/test.sh installs it"
  /usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip "pyatspi is not installed for /usr/bin/python3 (python3-pyatspi); tools/test.sh installs it"
  # A session bus of our own: the desktop's, if any, has another program's
  # accessibility bus, and the tests' environment disables it anyway.
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
  exec dbus-run-session -- sh "$0" --in-session "$@"
fi
shift

work=$(mktemp -d)
cleanup() {
  [ -n "${launcher_pid:-}" ] && kill "$launcher_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Qt's bridge connects only once org.a11y.Bus is on the session bus (it
# does not start it) and org.a11y.Status says a screen reader is on, as
# Orca sets it. The launcher starts the registry daemon on demand.
"$launcher" --launch-immediately --a11y=1 --screen-reader=1 >"$work/launcher.log" 2>&1 &
launcher_pid=$!
# Asked before the launcher owns its name, the bus would start a second
# one, without those settings.
owned() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}
# Done when the bus answers with its address, or when the launcher has ended.
bus_up_or_launcher_gone() {
  ! kill -0 "$launcher_pid" 2>/dev/null && return 0
  owned && address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null) && [ -n "$address" ]
}
address=""
wait_until 100 bus_up_or_launcher_gone || true
[ -n "$address" ] || skip "the accessibility bus did not start; the launcher printed: $(cat "$work/launcher.log")"

status=0
"$@" || status=$?
exit "$status"

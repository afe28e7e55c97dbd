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

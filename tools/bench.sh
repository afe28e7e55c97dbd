#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the benchmark in Release (build-bench/) and runs it: start-up, tick
# cost, rate fidelity, CPU share and repaint area of earth-tunnel beside a bare
# Qt window, printed as one table. Runs on Qt's offscreen platform, and also on
# an X server when xvfb-run is available (installed here when missing).
# Options go to the benchmark (--long adds a 60 s drift run; --help lists all).
set -eu
cd "$(dirname "$0")/.."
tools/setup-debian.sh >&2

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
else
  as_root="sudo"
fi
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v xauth >/dev/null 2>&1; then
  echo "Installing: xvfb xauth" >&2
  { $as_root apt-get update >&2 &&
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends xvfb xauth >&2; } ||
    echo "xvfb could not be installed; measuring on the offscreen platform only" >&2
fi

# The build's messages go to stderr, so that stdout carries the table alone.
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >&2
cmake --build build-bench --target earth-tunnel-bench -j "$(nproc)" >&2

bench=build-bench/bench/earth-tunnel-bench
if command -v xvfb-run >/dev/null 2>&1 && command -v xauth >/dev/null 2>&1; then
  # The driver measures offscreen itself and adds the X11 column when DISPLAY is set.
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$bench" "$@"
else
  exec env -u DISPLAY "$bench" "$@"
fi

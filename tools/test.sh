#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian bookworm machine, builds everything and runs all tests
# (on Qt's offscreen platform, each under Russian and English locale settings).
# Under CI (CI=true) a warning is an error, and the programs run by hand (the
# benchmark, the generators) are built too, so that they stay free of them; a
# build by hand is not stopped by a newer compiler's new warning.
set -eu
cd "$(dirname "$0")/.."
tools/setup-debian.sh
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEARTH_TUNNEL_WERROR=$werror
cmake --build build -j "$(nproc)"
if [ "$werror" = ON ]; then
  cmake --build build -j "$(nproc)" --target hand-run
fi
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"

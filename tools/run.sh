#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian bookworm machine, builds the program and starts it.
set -eu
cd "$(dirname "$0")/.."
tools/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target earth-tunnel -j "$(nproc)"
exec build/earth-tunnel

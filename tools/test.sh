#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian bookworm machine, builds everything and runs all tests
# (on Qt's offscreen platform, each under Russian and English locale settings).
set -eu
cd "$(dirname "$0")/.."
tools/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (the
# "asan" preset) and runs the whole test suite under them. Leaks still held at
# exit fail a test, except those of the libraries listed in tools/lsan.supp.
# Extra arguments go to the configure step. BUILD_DIR overrides build-asan.
# Under CI (CI=true) a warning is an error.
set -eu
cd "$(dirname "$0")/.."
tools/setup-debian.sh
build_dir="${BUILD_DIR:-build-asan}"
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
start=$(date +%s)
cmake --preset asan -B "$build_dir" -DEARTH_TUNNEL_WERROR=$werror "$@"
cmake --build "$build_dir" -j "$(nproc)"
# The preset only sets the option; cmake/Sanitizers.cmake must be included
# for it to act. Without it the suite would run unchecked and pass.
if ! ldd "$build_dir/earth-tunnel" | grep -q libasan; then
  echo "sanitize: $build_dir/earth-tunnel is not built with AddressSanitizer" >&2
  exit 1
fi

# Any finding ends the test program with a non-zero code, which fails the test.
ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
LSAN_OPTIONS="suppressions=$(pwd)/tools/lsan.supp:print_suppressions=1"
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
echo "sanitize: build and tests took $(( $(date +%s) - start )) s"

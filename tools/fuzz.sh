#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer target of the number texts (fuzz/) with clang and runs
# it for a bounded time: half under Russian, half under English locale
# settings, since the decimal separator is fixed at the first use of the
# locale. Usage: tools/fuzz.sh [seconds, default 30]. BUILD_DIR overrides
# build-fuzz. A finding stops the run with its input saved in the build
# directory; add that input to fuzz/corpus/numbers/ once the fault is fixed.
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-30}"
build_dir="${BUILD_DIR:-build-fuzz}"

tools/setup-debian.sh
missing=""
for package in clang libclang-rt-14-dev; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
    missing="$missing $package"
  fi
done
if [ -n "$missing" ]; then
  if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
  echo "Installing:$missing"
  $as_root apt-get update
  # shellcheck disable=SC2086 # the package list is meant to split
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi

# Under CI (CI=true) a warning is an error, as in the program's build.
werror=OFF
if [ "${CI:-}" = true ]; then werror=ON; fi
CXX=clang++ cmake -S fuzz -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DEARTH_TUNNEL_WERROR=$werror
cmake --build "$build_dir" -j "$(nproc)"

# Runs the fuzzer under one locale for $2 seconds. New inputs go to a
# scratch corpus in the build directory; the committed seeds stay as they are.
fuzz() {
  locale="$1"
  corpus="$build_dir/corpus-$locale"
  log="$build_dir/fuzz-$locale.log"
  mkdir -p "$corpus"
  started=$(date +%s)
  if ! LC_ALL="$locale.UTF-8" LANG="$locale.UTF-8" "$build_dir/fuzz_numbers" \
      -max_total_time="$2" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build_dir/" "$corpus" fuzz/corpus/numbers >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $locale: FAILED, log in $log"
    exit 1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  echo "fuzz: $locale: $runs executions in $(( $(date +%s) - started )) s"
}

first=$(( seconds / 2 ))
[ "$first" -ge 1 ] || first=1
second=$(( seconds - first ))
[ "$second" -ge 1 ] || second=1
fuzz ru_RU "$first"
fuzz en_US "$second"

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the build's target graph into docs/targets.png: the program's layers,
# the executable and what links them (tests, benchmark, tools), without Qt's
# own libraries and with the test programs shown by the library they share (testsupport). Hand-run, like the
# other generators; needs graphviz (installed here when missing).
set -eu
cd "$(dirname "$0")/.."
if ! command -v dot >/dev/null 2>&1; then
  if [ "$(id -u)" -eq 0 ]; then as_root=""; else as_root="sudo"; fi
  $as_root apt-get install -y --no-install-recommends graphviz
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/build"
# cmake reads the graph's options from the build directory.
cat >"$scratch/build/CMakeGraphVizOptions.cmake" <<'OPTIONS'
set(GRAPHVIZ_GRAPH_NAME "earth-tunnel")
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "^test_" "_resources" "_autogen" "^resource_" "^bench_headers$")
OPTIONS
(cd "$scratch/build" && cmake -S "$OLDPWD" -B . --graphviz=targets.dot >/dev/null)
# Without cmake's legend of node shapes, lower layers drawn lower.
sed '/subgraph clusterLegend/,/^}$/d' "$scratch/build/targets.dot" >"$scratch/targets.dot"
dot -Tpng -Gdpi=96 -Grankdir=BT "$scratch/targets.dot" -o docs/targets.png
echo "docs/targets.png"

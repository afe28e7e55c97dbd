#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the .deb, checks it with lintian and proves it on a clean Debian
# bookworm: installs it into a copy of a minimal chroot, lists what it
# installed and starts the program from its menu entry's Exec line on Qt's
# offscreen platform.
#
#   tools/check-package.sh [--no-install-recommends]
#
# Needs root (chroot, mount, installing debootstrap and lintian when they are
# missing) and network to the Debian archive. Environment:
#   BUILD_DIR   build folder                 (default: build-package)
#   BASE_ROOT   clean bookworm chroot, kept as it is; made by debootstrap
#               (minbase) when missing       (default: /tmp/bookworm)
#   WORK_ROOT   throw-away copy it works in  (default: /tmp/bookworm-pkg)
#   JOBS        parallel compile jobs        (default: nproc)
set -eu
cd "$(dirname "$0")/.."

BUILD_DIR=${BUILD_DIR:-build-package}
BASE_ROOT=${BASE_ROOT:-/tmp/bookworm}
WORK_ROOT=${WORK_ROOT:-/tmp/bookworm-pkg}
APT_OPTIONS=${1:-}
# A program still running this long after its start has shown its window.
ALIVE_SECONDS=3

step() { printf '\n== %s\n' "$*"; }

install_host_tools() {
  missing=""
  for package in debootstrap lintian; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
      missing="$missing $package"
    fi
  done
  [ -z "$missing" ] && return 0
  step "install$missing"
  apt-get update
  # shellcheck disable=SC2086 # the package list is meant to split
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

build_package() {
  step "build and package"
  cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
  cmake --build "$BUILD_DIR" --target earth-tunnel -j "${JOBS:-$(nproc)}"
  rm -f "$BUILD_DIR"/earth-tunnel_*.deb
  cpack --config "$BUILD_DIR/CPackConfig.cmake" -B "$BUILD_DIR"
  dpkg-deb --info "$BUILD_DIR"/earth-tunnel_*.deb
}

# Every tag lintian knows, overridden ones shown too; an error or a warning
# that packaging/lintian-overrides does not explain fails the check. Lintian
# does not want to run as root: it runs as nobody, on a copy it can read.
run_lintian() {
  step "lintian"
  copy=$(mktemp -d)
  cp "$BUILD_DIR"/earth-tunnel_*.deb "$copy/"
  chmod -R a+rX "$copy"
  status=0
  if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null; then
    report=$(cd / && runuser -u nobody -- env HOME=/nonexistent \
      lintian --display-info --pedantic --show-overrides --fail-on none \
      "$copy"/earth-tunnel_*.deb) || status=$?
  else
    report=$(lintian --display-info --pedantic --show-overrides --fail-on none \
      "$copy"/earth-tunnel_*.deb) || status=$?
  fi
  rm -rf "$copy"
  if [ -n "$report" ]; then printf '%s\n' "$report"; fi
  if [ "$status" -ne 0 ]; then
    echo "FAIL: lintian exited with $status"
    return 1
  fi
  if printf '%s\n' "$report" | grep -q '^[EW]: '; then
    echo "FAIL: lintian reports errors or warnings"
    return 1
  fi
  echo "OK: no lintian errors or warnings"
}

# The validators are not build dependencies: run them where they are installed.
validate_metadata() {
  step "validate the menu entry and the AppStream metadata"
  stage="$BUILD_DIR/stage"
  rm -rf "$stage"
  cmake --install "$BUILD_DIR" --prefix "$stage/usr"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$stage"/usr/share/applications/earth-tunnel.desktop
  else
    echo "desktop-file-validate missing (package desktop-file-utils): skipped"
  fi
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate-tree "$stage"
  else
    echo "appstreamcli missing (package appstream): skipped"
  fi
}

make_work_root() {
  step "fresh copy of $BASE_ROOT at $WORK_ROOT"
  if [ ! -x "$BASE_ROOT/bin/sh" ]; then
    debootstrap --variant=minbase bookworm "$BASE_ROOT"
  fi
  release_work_root
  rm -rf "$WORK_ROOT"
  cp -a "$BASE_ROOT" "$WORK_ROOT"
  cp /etc/resolv.conf "$WORK_ROOT/etc/resolv.conf"
  mount -t proc proc "$WORK_ROOT/proc"
}

release_work_root() {
  if mountpoint -q "$WORK_ROOT/proc" 2>/dev/null; then
    umount "$WORK_ROOT/proc"
  fi
}

install_package() {
  step "install the package in the chroot"
  cp "$BUILD_DIR"/earth-tunnel_*.deb "$WORK_ROOT/tmp/"
  chroot "$WORK_ROOT" apt-get update
  chroot "$WORK_ROOT" env DEBIAN_FRONTEND=noninteractive \
    sh -c "apt-get install -y $APT_OPTIONS /tmp/earth-tunnel_*.deb"
  step "installed files (dpkg -L earth-tunnel)"
  chroot "$WORK_ROOT" dpkg -L earth-tunnel
}

# Runs the menu entry's command; timeout's exit code 124 means it was still
# running when stopped, anything else that it ended (or failed) on its own.
start_from_menu_entry() {
  step "start from the menu entry"
  exec_line=$(chroot "$WORK_ROOT" grep '^Exec=' /usr/share/applications/earth-tunnel.desktop)
  command=${exec_line#Exec=}
  echo "command: $command"
  status=0
  timeout --kill-after=5 "$ALIVE_SECONDS" \
    chroot "$WORK_ROOT" env QT_QPA_PLATFORM=offscreen HOME=/root \
    sh -c "exec $command" || status=$?
  if [ "$status" -ne 124 ]; then
    echo "FAIL: '$command' ended within $ALIVE_SECONDS s with status $status"
    return 1
  fi
  echo "OK: '$command' was running after $ALIVE_SECONDS s and has been stopped"
}

trap release_work_root EXIT
install_host_tools
build_package
run_lintian
validate_metadata
make_work_root
install_package
start_from_menu_entry

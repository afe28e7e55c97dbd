#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a distribution would and proves it:
#  1. the source package (debian/ beside the release tarball tools/dist.sh
#     makes from the committed tree) is built with dpkg-buildpackage -us -uc
#     in a fresh copy of a clean bookworm chroot, with only build-essential
#     and the package's Build-Depends installed; the build runs the tests;
#  2. lintian checks the resulting .changes (source and binary) with
#     -I -E --pedantic: an error or a warning that debian/*lintian-overrides
#     does not explain fails;
#  3. hardening-check checks the program the package ships (all but
#     control-flow protection, which is dpkg-buildflags' to add);
#  4. desktop-file-validate and appstreamcli check its menu entry and metadata;
#  5. the .deb is installed into another fresh copy of the clean chroot, and
#     the program is started there from its menu entry's Exec line on Qt's
#     offscreen platform.
#
#   tools/check-package.sh [--no-install-recommends]
#
# Needs root (chroot, mount; installs debootstrap, lintian and devscripts
# when missing), git and the Debian archive. Takes 3 to 4 minutes, so CTest
# does not run it; CI does, last. Environment:
#   OUT_DIR     where the packages are left  (default: build-package)
#   BASE_ROOT   clean bookworm chroot, kept as it is; made by debootstrap
#               (minbase) when missing       (default: /tmp/bookworm)
#   WORK_ROOT   throw-away copy it works in  (default: /tmp/bookworm-pkg)
#   DEB_BUILD_OPTIONS  for dpkg-buildpackage   (default: parallel=<CPUs, at most 6>)
set -eu
cd "$(dirname "$0")/.."
source_dir=$(pwd)

OUT_DIR=${OUT_DIR:-build-package}
BASE_ROOT=${BASE_ROOT:-/tmp/bookworm}
WORK_ROOT=${WORK_ROOT:-/tmp/bookworm-pkg}
APT_OPTIONS=${1:-}
# Six jobs at most: the machine may be shared.
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6
BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$jobs}
# A program still running this long after its start has shown its window.
ALIVE_SECONDS=3

step() { printf '\n== %s\n' "$*"; }

install_host_tools() {
  missing=""
  for package in debootstrap lintian devscripts desktop-file-utils appstream; do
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

# A fresh copy of the clean chroot, with /proc and the host's resolver.
fresh_work_root() {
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

in_root() { chroot "$WORK_ROOT" env DEBIAN_FRONTEND=noninteractive LC_ALL=C.UTF-8 "$@"; }

# The upstream tarball is the release tarball tools/dist.sh makes from the
# committed tree (without debian/), renamed as dpkg-source wants it; the
# unpacked tree gets the working tree's debian/ back, as dpkg-source does.
version() { dpkg-parsechangelog -l debian/changelog -S Version; }

# Sets tree to the unpacked tree's path inside the chroot.
unpack_source() {
  upstream=$(version | sed 's/-[^-]*$//')
  mkdir -p "$WORK_ROOT/build"
  tarball=$(sh tools/dist.sh "$WORK_ROOT/build")
  if [ "$(basename "$tarball")" != "earth-tunnel-$upstream.tar.xz" ]; then
    echo "FAIL: the release is '$(basename "$tarball")', debian/changelog packages $upstream"
    exit 1
  fi
  mv "$tarball" "$WORK_ROOT/build/earth-tunnel_$upstream.orig.tar.xz"
  tar -xJf "$WORK_ROOT/build/earth-tunnel_$upstream.orig.tar.xz" -C "$WORK_ROOT/build"
  cp -a debian "$WORK_ROOT/build/earth-tunnel-$upstream/"
  tree="/build/earth-tunnel-$upstream"
}

build_package() {
  fresh_work_root
  step "unpack the source"
  unpack_source
  step "install build-essential and the Build-Depends"
  in_root apt-get update
  in_root apt-get install -y --no-install-recommends build-essential
  in_root apt-get build-dep -y --no-install-recommends "$tree"
  step "dpkg-buildpackage -us -uc"
  in_root sh -c "cd '$tree' && DEB_BUILD_OPTIONS='$BUILD_OPTIONS' dpkg-buildpackage -us -uc"
  rm -rf "$OUT_DIR"
  mkdir -p "$OUT_DIR"
  find "$WORK_ROOT/build" -maxdepth 1 -type f -exec cp {} "$OUT_DIR/" \;
  ls -l "$OUT_DIR"
  dpkg-deb --info "$OUT_DIR"/earth-tunnel_*.deb
}

# Every tag lintian knows, overridden ones shown too. Lintian does not want
# to run as root: it runs as nobody, on a copy it can read.
run_lintian() {
  step "lintian -I -E --pedantic on the .changes"
  copy=$(mktemp -d)
  cp "$OUT_DIR"/* "$copy/"
  chmod -R a+rX "$copy"
  status=0
  report=$(cd / && runuser -u nobody -- env HOME=/nonexistent \
    lintian -I -E --pedantic --show-overrides --fail-on none \
    "$copy"/earth-tunnel_*.changes) || status=$?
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

check_contents() {
  contents="$OUT_DIR/contents"
  rm -rf "$contents"
  dpkg-deb -x "$OUT_DIR"/earth-tunnel_*.deb "$contents"
  step "hardening-check"
  # Control-flow protection is dpkg-buildflags' to add, which bookworm's
  # does not; every other line must say yes (stack-clash: "unknown" passes).
  hardening-check --nocfprotection "$contents/usr/bin/earth-tunnel"
  step "validate the menu entry and the AppStream metadata"
  desktop-file-validate "$contents/usr/share/applications/earth-tunnel.desktop"
  appstreamcli validate-tree --no-net "$contents"
}

install_package() {
  fresh_work_root
  step "install the package in a clean chroot"
  cp "$OUT_DIR"/earth-tunnel_*.deb "$WORK_ROOT/tmp/"
  in_root apt-get update
  in_root sh -c "apt-get install -y $APT_OPTIONS /tmp/earth-tunnel_*.deb"
  step "installed files (dpkg -L earth-tunnel)"
  in_root dpkg -L earth-tunnel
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

[ "$(id -u)" -eq 0 ] || { echo "tools/check-package.sh needs root (chroot)"; exit 1; }
trap release_work_root EXIT
install_host_tools
build_package
run_lintian
check_contents
install_package
start_from_menu_entry

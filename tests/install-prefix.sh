#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A prefix install (cmake --install BUILD --prefix DIR) holds what any prefix
# needs and none of the files only the Debian package carries, and the
# uninstall target takes it all away again, leaving what was there before.
#   tests/install-prefix.sh BUILD
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT INT TERM
mkdir -p "$prefix/share/applications"
echo "someone else's" >"$prefix/share/applications/other.desktop"
cmake --install "$build" --prefix "$prefix" >/dev/null

# Built for the Debian package, debian/copyright stands for the licence files.
licence="share/doc/earth-tunnel/COPYRIGHT share/doc/earth-tunnel/COPYING"
if grep -q '^EARTH_TUNNEL_INSTALL_LICENCE:BOOL=OFF$' "$build/CMakeCache.txt"; then
  licence=""
fi

failed=0
for file in bin/earth-tunnel share/applications/earth-tunnel.desktop \
  share/metainfo/ru.earthtunnel.earth_tunnel.metainfo.xml \
  share/icons/hicolor/16x16/apps/earth-tunnel.png share/icons/hicolor/24x24/apps/earth-tunnel.png \
  share/icons/hicolor/48x48/apps/earth-tunnel.png share/icons/hicolor/scalable/apps/earth-tunnel.svg \
  share/man/man1/earth-tunnel.1 $licence; do
  if [ ! -f "$prefix/$file" ]; then
    echo "FAIL: $file is missing"
    failed=1
  fi
done
debian_only=$(cd "$prefix" && find . -path '*lintian*' -o -name 'changelog.Debian*')
if [ -n "$debian_only" ]; then
  echo "FAIL: Debian-only files installed: $debian_only"
  failed=1
fi
cmake --build "$build" --target uninstall >/dev/null
left=$(cd "$prefix" && find . -mindepth 1 ! -path ./share ! -path ./share/applications ! -path ./share/applications/other.desktop)
if [ -n "$left" ]; then
  echo "FAIL: left after uninstall: $left"
  failed=1
fi
[ -f "$prefix/share/applications/other.desktop" ] || { echo "FAIL: uninstall removed a file it did not install"; failed=1; }
[ "$failed" -eq 0 ] && echo "PASS: the prefix holds what it needs and nothing only Debian reads, and uninstall takes it away"
exit "$failed"

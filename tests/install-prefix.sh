#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# A prefix install (cmake --install BUILD --prefix DIR) holds what any prefix
# needs and none of the files only the Debian package carries.
#   tests/install-prefix.sh BUILD
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT INT TERM
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
for file in bin/earth-tunnel share/applications/earth-tunnel.desktop \
  share/metainfo/ru.earthtunnel.earth_tunnel.metainfo.xml \
  share/icons/hicolor/48x48/apps/earth-tunnel.png share/man/man1/earth-tunnel.1 \
  share/doc/earth-tunnel/COPYRIGHT share/doc/earth-tunnel/COPYING; do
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
[ "$failed" -eq 0 ] && echo "PASS: the prefix holds what it needs and nothing only Debian reads"
exit "$failed"

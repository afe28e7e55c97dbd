#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the upstream release tarball earth-tunnel-VERSION.tar.xz from the
# committed tree alone (HEAD; untracked and uncommitted files stay out), as a
# distribution takes it: without debian/, each file dated at the commit,
# modes 0644/0755, one xz thread, so that every clone of a commit makes the
# same bytes. VERSION is the project's (CMakeLists.txt).
#   tools/dist.sh [OUT_DIR]      (default: the current directory)
# Prints the tarball's path. Also: cmake --build BUILD --target dist.
set -eu
out_dir=$(cd "${1:-.}" && pwd)
cd "$(dirname "$0")/.."
git rev-parse --verify -q HEAD >/dev/null || {
  echo "tools/dist.sh: a release is made from a git clone with a commit" >&2
  exit 1
}
version=$(sed -n 's/^project([A-Za-z]* VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt | head -n 1)
[ -n "$version" ] || { echo "tools/dist.sh: no project version in CMakeLists.txt" >&2; exit 1; }
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "tools/dist.sh: note: uncommitted changes are not in the tarball" >&2
fi
name="earth-tunnel-$version"
tarball="$out_dir/$name.tar.xz"
# tar.umask: git's default (the user's umask) would make the modes depend on
# who runs it.
git -c tar.umask=0022 archive --format=tar --prefix="$name/" HEAD -- . ':(exclude)debian' |
  xz -6 -T1 -c >"$tarball.part"
mv "$tarball.part" "$tarball"
echo "$tarball"

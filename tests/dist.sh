#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The release tarball (tools/dist.sh) from two clones of the source's commit:
# the same bytes from both, though one of them has an untracked file and an
# uncommitted change; neither is in it, nor debian/; and the unpacked tarball
# configures on its own. Skipped (77) where the source is no git clone (a
# build from the tarball itself).
#   tests/dist.sh SOURCE_DIR
set -eu
source_dir=$1
command -v git >/dev/null 2>&1 || { echo "SKIPPED: git is not installed"; exit 77; }
commit=$(git -C "$source_dir" rev-parse --verify -q HEAD) ||
  { echo "SKIPPED: $source_dir is not a git clone"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

failed=0
fail() { echo "FAIL: $*"; failed=1; }

for clone in one two; do
  git clone -q --shared --no-checkout "$source_dir" "$work/$clone"
  git -C "$work/$clone" -c advice.detachedHead=false checkout -q "$commit"
  mkdir "$work/out-$clone"
done
echo "not part of the release" >"$work/one/untracked-file"
echo "# an uncommitted change" >>"$work/one/CMakeLists.txt"
tarball_one=$(sh "$work/one/tools/dist.sh" "$work/out-one" 2>/dev/null)
tarball_two=$(sh "$work/two/tools/dist.sh" "$work/out-two")
case "$tarball_one" in
  */earth-tunnel-[0-9]*.tar.xz) ;;
  *) fail "the tarball is named '$tarball_one', not earth-tunnel-VERSION.tar.xz" ;;
esac
cmp -s "$tarball_one" "$tarball_two" || fail "two clones of $commit make different tarballs"

name=$(basename "$tarball_two" .tar.xz)
tar -tJf "$tarball_two" >"$work/list"
grep -v "^$name/" "$work/list" && fail "files outside $name/ (above)"
grep "^$name/debian/" "$work/list" && fail "debian/ is in the tarball (above)"
grep -q "untracked-file" "$work/list" && fail "an untracked file is in the tarball"
git -C "$work/two" ls-tree -r --name-only "$commit" | grep -v '^debian/' | sed "s|^|$name/|" | sort >"$work/committed"
grep -v '/$' "$work/list" | sort | diff "$work/committed" - >/dev/null ||
  fail "the tarball's files are not the committed ones without debian/"
tar -xJf "$tarball_one" -C "$work"
grep -q "an uncommitted change" "$work/$name/CMakeLists.txt" && fail "an uncommitted change is in the tarball"

if ! cmake -S "$work/$name" -B "$work/build" -DBUILD_TESTING=OFF >"$work/configure.log" 2>&1; then
  cat "$work/configure.log"
  fail "the unpacked tarball does not configure"
fi
[ "$failed" -eq 0 ] && echo "PASS: $(basename "$tarball_two") is the same from both clones, committed files only, and configures"
exit "$failed"

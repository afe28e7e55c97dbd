#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers' fence (cmake/Layers.cmake), both ways. With a layer's own
# include path, as the build gives it to the layer's files, a header the
# layer may use compiles and one it may not is not found. And every include
# of a layer's own files is found through that path, never beside the file
# nor through "..": "form2.h" or "../earth/form1.h" would reach around it.
# Usage: layers.sh <c++ compiler> <folder of the layers' <target>.rsp
# (include path) and <target>.sources (source folder, then the sources)>
set -eu
cxx="$1"
layers="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# probe <target> <header> found|missing: one line, #include <header>, of a
# file of <target>'s.
probe() {
  rsp="$layers/$1.rsp"
  if [ ! -f "$rsp" ]; then
    fail "$1: no include path ($rsp)"
    return
  fi
  case "$2" in
    "<"*) printf '#include %s\n' "$2" ;;
    *) printf '#include "%s"\n' "$2" ;;
  esac >"$scratch/probe.cpp"
  if "$cxx" @"$rsp" -std=c++20 -fPIC -fsyntax-only "$scratch/probe.cpp" >"$scratch/out" 2>&1; then
    result=found
  else
    result=missing
  fi
  header=$(printf '%s' "$2" | tr -d '<>')
  if [ "$result" = missing ] && ! grep -q -F "$header: No such file or directory" "$scratch/out"; then
    # It was found, and failed to compile for a reason of its own.
    result="found, but it does not compile"
  fi
  if [ "$result" = "$3" ]; then
    echo "ok: $1: $2 $3"
  else
    fail "$1: $2 should be $3, is $result"
    sed 's/^/    /' "$scratch/out" | head -n 20
  fi
}

# Each layer: what it may include, then what lies above it or beside it.
probe earthcheckedmath physics/checked_math.h found
probe earthcheckedmath physics/tunnel_oscillator.h missing
probe earthcheckedmath "<QString>" missing

probe earthphysics physics/layered_fall.h found
probe earthphysics toolkit/numbers.h missing
probe earthphysics "<QString>" missing

probe earthnumbers toolkit/numbers.h found
probe earthnumbers toolkit/rounding.h found
probe earthnumbers toolkit/timer.h missing
probe earthnumbers physics/layered_fall.h missing
probe earthnumbers "<QWidget>" missing

probe earthtoolkit toolkit/timer.h found
probe earthtoolkit physics/checked_math.h found
probe earthtoolkit physics/layered_fall.h missing
probe earthtoolkit plot/fob.h missing

probe earthplot plot/fob.h found
probe earthplot physics/tunnel_oscillator.h missing
probe earthplot ShapeWithScale/gravityy.h missing

probe earthshape ShapeWithScale/gravityy.h found
probe earthshape infos/form2.h missing
probe earthshape earth/form1.h missing

probe earthinfos infos/form2.h found
probe earthinfos plot/fob.h found
probe earthinfos physics/body.h found
probe earthinfos earth/form1.h missing
probe earthinfos earth/info_window.h missing
probe earthinfos app/program.h missing
probe earthinfos ShapeWithScale/gravityy.h missing

probe earthmain earth/form1.h found
probe earthmain earth/info_window.h found
probe earthmain ShapeWithScale/gravityy.h found
probe earthmain infos/form2.h missing
probe earthmain app/program.h missing

probe earthapp app/program.h found
probe earthapp earth/form1.h found
probe earthapp infos/form2.h found

# Every include of each layer's files, through the layer's include path.
for sources in "$layers"/*.sources; do
  layer=$(basename "$sources" .sources)
  roots=$(sed -n 's/^"-I\(.*\)"$/\1/p' "$layers/$layer.rsp")
  folder=$(sed -n 1p "$sources")
  sed 1d "$sources" | while IFS= read -r file; do
    case "$file" in
      /*) ;;
      *) file="$folder/$file" ;;
    esac
    # Only the layer's own files: not those the build generates (moc).
    case "$file" in
      *_autogen/*) continue ;;
    esac
    [ -f "$file" ] || continue
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\(["<][^">]*[">]\).*/\1/p' "$file" |
      while IFS= read -r include; do
        name=$(printf '%s' "$include" | sed 's/^.\(.*\).$/\1/')
        case "$name" in
          */../*|../*|*/..|..|/*) echo "FAIL: $layer: $file includes $include, around the include path"; continue ;;
        esac
        case "$include" in
          "<"*) continue ;;
        esac
        case "$name" in
          *.moc|moc_*.cpp) continue ;;
        esac
        found=no
        # One root a line; a root may hold spaces.
        saved_ifs=$IFS
        IFS='
'
        for root in $roots; do
          if [ -f "$root/$name" ]; then
            found=yes
            break
          fi
        done
        IFS=$saved_ifs
        [ "$found" = yes ] || echo "FAIL: $layer: $file includes $include, not on its include path"
      done
  done
done >"$scratch/includes"
cat "$scratch/includes"
failures=$((failures + $(grep -c '^FAIL' "$scratch/includes" || true)))

if [ "$failures" -ne 0 ]; then
  echo "layers: $failures failed"
  exit 1
fi
echo "layers: the fence holds"

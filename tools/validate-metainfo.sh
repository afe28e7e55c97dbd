#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Validates the AppStream metadata as strictly as appstreamcli can
# (--pedantic) and fails on every hint it prints but these, which are not
# faults of the file:
#   summary-first-word-not-capitalized, description-first-word-not-capitalized
#       on a text that starts with a capital Cyrillic letter: the validator
#       only knows Latin capitals (the Russian translations);
#   unknown-tag developer
#       bookworm's AppStream 0.16 predates <developer>; 1.0 reads it.
#
#   tools/validate-metainfo.sh [file]     (default: packaging/earth-tunnel.metainfo.xml)
set -eu
file=${1:-"$(dirname "$0")/../packaging/earth-tunnel.metainfo.xml"}

# The Cyrillic letter ranges below need a UTF-8 locale for grep.
LC_ALL=C.UTF-8
export LC_ALL

status=0
report=$(appstreamcli validate --pedantic --no-net "$file") || status=$?
printf '%s\n' "$report"
if [ "$status" -ne 0 ]; then
  echo "FAIL: appstreamcli validate exited with $status"
  exit 1
fi

# The first words of the text that starts on line $1: element tags dropped,
# leading blanks too, continuing on the next lines while a line has no text.
text_from_line() {
  sed -n "$1,\$p" "$file" | sed -e 's/<[^>]*>//g' -e 's/^[[:space:]]*//' | grep -m 1 -v '^$' || true
}

starts_with_cyrillic_capital() {
  text_from_line "$1" | grep -q '^[АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ]'
}

unexpected=0
# Hints look like "I: <component id>:<line>: <tag> [<detail>]".
hints=$(printf '%s\n' "$report" | grep -E '^[EWIP]: ' || true)
while IFS= read -r hint; do
  [ -n "$hint" ] || continue
  line=$(printf '%s\n' "$hint" | sed -n -E 's/^[EWIP]: [^:]*:([0-9]+): .*/\1/p')
  rest=$(printf '%s\n' "$hint" | sed -E 's/^[EWIP]: [^:]*:([0-9]+:)? *//')
  case "$hint" in
    "I: "*)
      case "$rest" in
        summary-first-word-not-capitalized|description-first-word-not-capitalized)
          if [ -n "$line" ] && starts_with_cyrillic_capital "$line"; then
            continue
          fi ;;
        "unknown-tag developer")
          continue ;;
      esac ;;
  esac
  echo "unexpected: $hint"
  unexpected=1
done <<EOF
$hints
EOF

if [ "$unexpected" -ne 0 ]; then
  echo "FAIL: appstreamcli reported hints beyond the known false positives"
  exit 1
fi
echo "OK: no hints beyond the known false positives"

#!/usr/bin/env bash
# Checks every level of the level list and of the expansion packs with the checks of
# tests/tools/check-level.sh (solved in every mode from that mode's start layout and not before
# a move, the Move layout within ten moves, the Time layout well inside the challenge, the gold
# move award at the Inventor optimum) on the build tree's assembled data folder, and prints the
# set's table: each level's id, name, optimal moves per mode, time and move awards and the
# stars it needs. A level that fails a check is marked and the script ends with 1.
#
#   bash scripts/check-levels.sh BUILD_TREE
set -euo pipefail
if [ $# -ne 1 ]; then
  echo "usage: bash scripts/check-levels.sh BUILD_TREE" >&2
  exit 2
fi
source_tree=$(cd "$(dirname "$0")/.." && pwd)
tree=$(cd "$1" && pwd)
solve=$tree/tools/tarn-solve
check=$source_tree/tests/tools/check-level.sh
[ -x "$solve" ] || {
  echo "check-levels: no tarn-solve in $tree/tools; build the tree first" >&2
  exit 2
}

# One line per level: the eight numbers, the puzzle's path and its name, tab-separated. The
# lists keep each number row on one line with the path and the name on the next two.
list_levels() {
  awk '
    /^ *[0-9]+ +-?[0-9]+ +[0-9]+ +[0-9]+ +[0-9]+ +[0-9]+ +[0-9]+ +[0-9]+ *\r?$/ {
      numbers = $1 "\t" $2 "\t" $3 "\t" $4 "\t" $5 "\t" $6 "\t" $7 "\t" $8; wanted = 2; next
    }
    wanted > 0 && /^"/ {
      text = $0; sub(/^"/, "", text); sub(/"\r?$/, "", text)
      if (wanted == 2) { path = text } else { print numbers "\t" path "\t" text }
      wanted--
    }
  ' "$@"
}

lists=("$source_tree/data/loc/english/levelInfo.txt")
for pack in "$source_tree"/data/expansionPack*.txt; do
  [ -e "$pack" ] && lists+=("$pack")
done

failed=0
printf '%-4s %-22s %4s %4s %4s  %-11s %-9s %5s  %s\n' id level inv time move \
  "time g/s/b" "moves g/s/b" stars check
while IFS=$'\t' read -r id stars tg ts tb mg ms mb path name; do
  result=ok
  if ! output=$(bash "$check" "$solve" "$tree" "$path" "$mg" 2>&1); then
    result="FAILED: $(echo "$output" | grep '^check-level:' | sed 's/^check-level: [^:]*: //')"
    failed=1
  fi
  moves() { echo "$output" | sed -n "s/^$1: .*\"moves\": \([0-9]*\).*/\1/p"; }
  printf '%-4s %-22s %4s %4s %4s  %-11s %-9s %5s  %s\n' "$id" "$name" "$(moves inventor)" \
    "$(moves time)" "$(moves move)" "$tg/$ts/$tb" "$mg/$ms/$mb" "$stars" "$result"
done < <(list_levels "${lists[@]}")
exit $failed

#!/usr/bin/env bash
# Plays every player script of app/scripts with a built game and keeps its screenshots in a folder of one's own,
# or compares two such folders pixel for pixel. A change to how frames are painted must leave every screenshot
# as it was: take the screenshots on the old build, again on the new one, and compare.
#
#   bench/screenshots.sh take BUILD_DIR OUT_DIR   plays the scripts with BUILD_DIR's game, screenshots into OUT_DIR
#   bench/screenshots.sh compare OLD_DIR NEW_DIR  names every screenshot that differs or is missing; exit 1 if any
set -euo pipefail
cd "$(dirname "$0")/.."

take() {
  local build out
  build=$(realpath "$1")
  mkdir -p "$2"
  out=$(realpath "$2")
  local work
  work=$(mktemp -d)
  for script in app/scripts/*.txt; do
    local name
    name=$(basename "$script" .txt)
    mkdir -p "$out/$name"
    # The scripts write to /tmp; each run here writes to its own folder instead.
    sed "s#^\(screenshot\|dump\) /tmp/#\1 $out/$name/#" "$script" >"$work/$name.txt"
    local options=()
    while IFS= read -r line; do
      eval "options+=(${line#\# options: })"
    done < <(grep '^# options: ' "$script" || true)
    # Three at a time: the machine is shared.
    while [ "$(jobs -rp | wc -l)" -ge 3 ]; do wait -n || true; done
    (MUSEUM_HEADLESS=1 MUSEUM_BIN="$build/app/museum" MUSEUM_STANDIN_BIN="$build/tools/standin-service/museum-standin" \
      bash scripts/run-game.sh --headless --script "$work/$name.txt" "${options[@]}" >"$out/$name/run.log" 2>&1 &&
      echo "$name: played") || echo "$name: FAILED (see $out/$name/run.log)" &
  done
  wait
  rm -rf "$work"
}

compare() {
  local old=$1 new=$2 bad=0 same=0
  while IFS= read -r png; do
    local rel=${png#"$old"/}
    if [ ! -f "$new/$rel" ]; then
      echo "missing: $rel"
      bad=1
    elif ! cmp -s "$png" "$new/$rel"; then
      echo "differs: $rel"
      bad=1
    else
      same=$((same + 1))
    fi
  done < <(find "$old" -name '*.png' | sort)
  echo "$same screenshots identical"
  return $bad
}

case "${1:-}" in
  take) take "$2" "$3" ;;
  compare) compare "$2" "$3" ;;
  *)
    sed -n '2,7p' "$0"
    exit 2
    ;;
esac

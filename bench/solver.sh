#!/usr/bin/env bash
# The solver's figures: FreeCell deals beside fc-solve on the same deals in the
# same run, then other games. Prints per game the verdicts, the median and
# 95th-percentile time and the positions searched per second.
#
#   bench/solver.sh [TOOL] [FREECELL_LAST] [OTHERS_LAST]
#   bench/solver.sh build/bin/tablerun-tool 1000 300      # the whole run
#
# FreeCell deals are timed as processes, ours and fc-solve's alike: wall time
# from start to exit of each, so both pay their start-up; our solve's own time
# as it reports it is printed beside. fc-solve runs with every move kind
# (-to 01ABCDE), the setting that makes its verdict definite. FreeCell has a
# budget of 1 s per deal, the other games 2 s.
set -euo pipefail
tool=${1:-build/bin/tablerun-tool}
freecell_last=${2:-1000}
others_last=${3:-300}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now_us() { echo $(($(date +%s%N) / 1000)); }

# "label" then one time in ms a line on stdin: median and 95th percentile.
percentiles() {
  sort -g | awk -v label="$1" '
    function at(fraction,   i) { i = int((NR - 1) * fraction + 1.5); return t[i > NR ? NR : i] }
    { t[NR] = $1 }
    END {
      if (NR == 0) { print label ": no deals"; exit }
      printf "%s: median %.1f ms, 95th percentile %.1f ms\n", label, at(0.5), at(0.95)
    }'
}

echo "FreeCell (001), deals 1-$freecell_last"
if command -v fc-solve >/dev/null; then fc=yes; else fc=no; echo "fc-solve is not installed: ours alone"; fi
: >"$work/ours" && : >"$work/theirs"
for number in $(seq 1 "$freecell_last"); do
  "$tool" deal 1 "$number" | awk -f "$here/freecell_board.awk" >"$work/board"
  start=$(now_us)
  line=$("$tool" solve 1 "$number" --budget-ms 1000 | head -1)
  wall=$(($(now_us) - start))
  # "# won: 2221 positions, 50 ms"
  read -r _ verdict positions _ solve _ <<<"$line"
  echo "${verdict%:} $positions $solve $wall" >>"$work/ours"
  if [ $fc = yes ]; then
    start=$(now_us)
    answer=$(fc-solve -to 01ABCDE "$work/board" | grep -oE "solveable|could not solve" || true)
    echo "$(($(now_us) - start)) ${answer:-none}" >>"$work/theirs"
  fi
done
awk '{ n[$1]++ } END { printf "ours: won %d unwinnable %d undecided %d\n", n["won"], n["unwinnable"], n["undecided"] }' "$work/ours"
awk '{ print $4 / 1000 }' "$work/ours" | percentiles "ours, process wall time"
awk '{ print $3 }' "$work/ours" | percentiles "ours, solve alone"
awk '{ p += $2; t += $3 } END { printf "ours: %.0f positions per second\n", (t > 0 ? p * 1000 / t : 0) }' "$work/ours"
if [ $fc = yes ]; then
  awk '/solveable/ { w++ } /could not/ { u++ } END { printf "fc-solve: won %d unwinnable %d\n", w, u }' "$work/theirs"
  awk '{ print $1 / 1000 }' "$work/theirs" | percentiles "fc-solve, process wall time"
fi

[ "$others_last" -gt 0 ] || exit 0
for game in "000 Klondike" "004 Spider One Suit" "007 Yukon" "028 Baker's Game" "013 Beleaguered Castle"; do
  code=${game%% *}
  echo
  echo "${game#* } ($code), deals 1-$others_last"
  "$tool" solve "$((10#$code))" --deals "1-$others_last" --budget-ms 2000 | tail -2
done

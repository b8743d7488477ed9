#!/usr/bin/env bash
# A key in a word in kana input beside one in romaji, in the main window: runs
# orvanta_gui_bench in the two modes by turns, PAIRS times, on an X server of its own, and
# prints for the keys in a word (no Shift, no word end) the median over the runs of each mode's
# median, the median of the paired differences (kana minus romaji) and in how many pairs kana
# cost more. One run's median moves by more from run to run than the modes differ, which is why
# the runs are paired.
#   bench/kana_key_cost.sh [--build DIR] [--pairs N] [--keys K]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build
pairs=20
keys=2000
while [[ $# -gt 0 ]]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --pairs) pairs=$2; shift 2 ;;
    --keys) keys=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--pairs N] [--keys K]" >&2; exit 2 ;;
  esac
done
bench=$build/bench/orvanta_gui_bench
[[ -x $bench ]] || { echo "build $build first (target orvanta_gui_bench)" >&2; exit 1; }

source "$here/xvfb.sh"
start_display
export QT_QPA_PLATFORM=xcb
# A runtime folder of its own, so that the toolkit has nothing to warn of and a failing run's
# own message is what shows.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime

# One line per run: pair, mode, then the figures of a key in a word in µs: wall, CPU, the
# key's handling and the repaint.
for ((i = 1; i <= pairs; i++)); do
  for mode in romaji kana; do
    args=()
    [[ $mode == kana ]] && args=(--kana)
    "$bench" "${args[@]}" "$keys" | awk -v i="$i" -v mode="$mode" '
      /^  in a word:/ {
        gsub(/[(),]/, " ")
        for (f = 1; f <= NF; f++) {
          if ($f == "median" && wall == "") wall = $(f + 1)
          if ($f == "CPU") cpu = $(f + 2)
          if ($f == "key") key = $(f + 1)
          if ($f == "repaint") paint = $(f + 1)
        }
        printf "%d %s %.1f %.1f %.1f %.1f\n", i, mode, wall * 1000, cpu * 1000, key * 1000,
          paint * 1000
      }'
  done
done >"$work/runs"

awk -v pairs="$pairs" '
  function median(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) {
      t = a[j]; a[j] = a[j - 1]; a[j - 1] = t
    }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  { for (k = 3; k <= 6; k++) v[$1, $2, k] = $k; seen[$1, $2] = 1 }
  END {
    split("wall CPU key repaint", name)
    printf "a key in a word, %d pairs of runs (µs):\n", pairs
    printf "  %-8s %8s %8s %12s %16s\n", "", "romaji", "kana", "kana-romaji", "pairs kana more"
    for (k = 3; k <= 6; k++) {
      n = 0; more = 0
      for (i = 1; i <= pairs; i++) {
        if (!seen[i, "romaji"] || !seen[i, "kana"]) continue
        n++
        r[n] = v[i, "romaji", k]; c[n] = v[i, "kana", k]; d[n] = c[n] - r[n]
        if (d[n] > 0) more++
      }
      if (n == 0) { print "no complete pair" > "/dev/stderr"; exit 1 }
      printf "  %-8s %8.1f %8.1f %+12.1f %10d of %d\n", name[k - 2], median(r, n), median(c, n),
        median(d, n), more, n
    }
  }' "$work/runs"

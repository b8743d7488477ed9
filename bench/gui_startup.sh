#!/usr/bin/env bash
# Start-up of Orvanta against a bare Qt window of the same size (bench/bare_window.cpp), on a
# private Xvfb: both programs are started in turn, 10 times each, and the median time until the
# window is mapped and until its first frame is on screen are printed for each, with the memory
# 2 s after mapping: VmRSS, and Pss, Private_Dirty and Anonymous from /proc/PID/smaps_rollup,
# the part a player's system pays for (clean pages of the libraries and fonts are shared or
# dropped under pressure). Orvanta's figures are also given as multiples of the bare window's
# and, for memory, as the difference in MB.
#   bench/gui_startup.sh [BUILD_DIR] [RUNS] [SETTINGS_FILE]
# (default: build, 10 runs, no settings file: a first start). BENCH_DISPLAY=:N uses a running
# X server instead of starting one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
runs=${2:-10}
settings=${3:-}
probe=$build/bench/window_probe
[[ -x $probe && -x $build/bin/Orvanta && -x $build/bench/orvanta_bare_window ]] ||
  { echo "build $build first (targets Orvanta, window_probe)" >&2; exit 1; }

source "$here/xvfb.sh"
start_display
program_folder "$build" "$work/game" "$settings"

# First frame: the window's background, and for Orvanta also the keyboard picture's body
# just inside its frame.
"$probe" startup --runs "$runs" \
  --program "bare window" "$build/bench/orvanta_bare_window" --painted "2,2=efefef" \
  --program "Orvanta" "$work/game/Orvanta" --painted "2,2=efefef;11,99=343438"
echo
echo "goals: first frame <= 1.3x the bare window's; Private_Dirty <= the bare window's + 1.5 MB"

#!/usr/bin/env bash
# Runs the start-up benchmark of Orvanta on a private Xvfb display, which it starts and stops.
#   bench/gui_startup.sh [BUILD_DIR] [RUNS]      (default: build, 10 runs)
set -euo pipefail

build=${1:-$(dirname "$0")/../build}
runs=${2:-10}
bench=$build/bench/orvanta_startup_bench
[[ -x $bench && -x $build/bin/Orvanta ]] || { echo "build $build first" >&2; exit 1; }

# A display number nobody uses yet.
n=90
while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
display=:$n
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [[ -S /tmp/.X11-unix/X$n ]] && break
  sleep 0.05
done

DISPLAY=$display "$bench" "$build/bin/Orvanta" "$runs"

#!/usr/bin/env bash
# Configures the build folder build/ in Release, with the window, its tests and benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DORVANTA_GUI=ON -DORVANTA_BENCH=ON "$@"

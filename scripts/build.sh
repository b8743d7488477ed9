#!/usr/bin/env bash
# Configures and builds everything of Orvanta into build/: the program folder build/bin/, the
# tests and the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/configure.sh "$@"
cmake --build build -j "$(nproc)"

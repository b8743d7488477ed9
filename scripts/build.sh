#!/usr/bin/env bash
# Configures and builds Orvanta into build/ (the program folder is build/bin/).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_GUI=ON -DORVANTA_BENCH=ON "$@"
cmake --build build -j "$(nproc)"

#!/usr/bin/env bash
# Configures the build folder build/ in Release, with the window, its tests and benchmarks: the
# release preset of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release "$@"

#!/usr/bin/env bash
# Installs what the game needs, builds the program folder build/bin/ (the game, the sound
# player, the words files and the chime; no tests or benchmarks) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh --game
./scripts/configure.sh
cmake --build build -j "$(nproc)" --target program_folder
exec ./build/bin/Orvanta

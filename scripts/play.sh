#!/usr/bin/env bash
# Installs what Orvanta needs, builds it and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh
exec ./build/bin/Orvanta

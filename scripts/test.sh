#!/usr/bin/env bash
# Installs what Orvanta needs, builds it and runs every test: the normal build, then the
# Debian package built from it, installed and played by a new user (through sudo when not
# root: it adds a user and installs the package), then the same tests built with AddressSanitizer and
# UndefinedBehaviorSanitizer, then a short run of each fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc)

echo "== build and test =="
./scripts/build.sh
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== package: build, lint, install, play =="
if [ "$(id -u)" -eq 0 ]; then
  ./scripts/package-check.sh build
else
  sudo ./scripts/package-check.sh build
fi

echo "== sanitizer build and test =="
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_GUI=ON -DORVANTA_BENCH=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzz =="
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_FUZZ=ON \
  -DORVANTA_GUI=OFF -DORVANTA_BENCH=OFF
cmake --build build-fuzz -j "$jobs" --target fuzzers
ctest --test-dir build-fuzz --output-on-failure -L fuzz

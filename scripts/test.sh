#!/usr/bin/env bash
# Installs what Orvanta needs, checks the sources' format and runs clang-tidy over them (in
# seconds for the format, before any long build), builds it and runs every test: the normal
# build, then the Debian package built from it, installed and played by a new user (through sudo
# when not root: it adds a user and installs the package), then the same tests built with
# AddressSanitizer and UndefinedBehaviorSanitizer, the tests that start threads built with
# ThreadSanitizer, then a short run of each fuzzer. The sanitizer and fuzzer builds are those
# of the presets of CMakePresets.json.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs=$(nproc)

echo "== format and tidy =="
./scripts/lint.sh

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
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== ThreadSanitizer: the tests that start threads =="
cmake --preset tsan
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"

echo "== fuzz =="
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz

#!/usr/bin/env bash
# Checks the sources before anything is built, so that a slip fails in seconds, not after the
# long build: clang-format over every C++ file of the tree (.clang-format), then clang-tidy
# (.clang-tidy) over every source file of src/ and bench/, each compiled on its own as the dev
# preset configures it in build-dev/ (configured here; nothing is built).
#   scripts/lint.sh           both
#   scripts/lint.sh --format  the format check alone
#   JOBS=N                    clang-tidy runs N at a time (all cores by default)
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}

echo "== format =="
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "lint: run clang-format -i on the files above" >&2
  exit 1
fi
echo "${#files[@]} files formatted as .clang-format says"
[ "${1:-}" = --format ] && exit 0

echo "== tidy =="
cmake --preset dev >/dev/null
# The Qt tests include the meta-object code moc writes for them at build time; clang-tidy needs
# only the declarations, so where it is not built yet an empty file stands in for it.
stubs=build-dev/lint-moc-stubs
mkdir -p "$stubs"
grep -rhoE '#include "[^"/]+\.moc"' src bench | sed -E 's/#include "(.*)"/\1/' |
  while read -r moc; do : >"$stubs/$moc"; done
log=build-dev/lint-tidy.log
if ! run-clang-tidy -p build-dev -j "$jobs" -quiet -extra-arg="-I$PWD/$stubs" \
  "^$PWD/(src|bench)/.*\.cpp$" >"$log" 2>&1; then
  grep -E -A3 '(warning|error):' "$log" >&2 || cat "$log" >&2
  echo "lint: clang-tidy found the above (all of it in $log)" >&2
  exit 1
fi
echo "clang-tidy: $(grep -c '^clang-tidy' "$log") files pass the checks of .clang-tidy"

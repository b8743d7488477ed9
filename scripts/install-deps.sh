#!/usr/bin/env bash
# Installs the Debian 12 packages Orvanta needs.
#   scripts/install-deps.sh          everything: build, run, test, package and benchmark
#   scripts/install-deps.sh --game   only what building and playing the game needs
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

# Building and running the game. The test and benchmark libraries are here too, small as they
# are, because configuring the build looks for them.
game_packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  qt6-wayland  # a native window on a Wayland desktop
  libsdl2-dev
  libsqlite3-dev
  libpng-dev  # the build writes the pictures of the windows as PNG files
  libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev  # the window benchmarks' probe
  fonts-ipafont-gothic fonts-ipafont-mincho
  libmecab-dev mecab-ipadic-utf8  # reading an imported text (libmecab2 comes with them)
  mecab-ipadic  # the course's words: the dictionary's word list, as EUC-JP CSV files
)

# Testing, packaging and fuzzing.
test_packages=(
  sqlite3
  clang libclang-rt-14-dev
  clang-format clang-tidy  # scripts/lint.sh, before the build
  xvfb xauth
  at-spi2-core python3-pyatspi dbus-daemon  # the window read as a screen reader does
  weston  # the window on a Wayland compositor (its headless backend)
  dpkg-dev fakeroot file lintian desktop-file-utils appstream man-db
  xdotool x11-utils imagemagick
  mecab kakasi  # tools/check_words.py
)

packages=("${game_packages[@]}")
case "${1:-}" in
  --game) ;;
  "") packages+=("${test_packages[@]}") ;;
  *) echo "usage: $0 [--game]" >&2; exit 2 ;;
esac

if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update
  "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

#!/usr/bin/env bash
# Installs every Debian 12 package Orvanta needs to build, run and test.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev qt6-translations-l10n
  libsdl2-dev
  libsqlite3-dev sqlite3
  libgtest-dev libgmock-dev libbenchmark-dev
  libxcb1-dev libxcb-xtest0-dev
  clang libclang-rt-14-dev
  fonts-ipafont-gothic fonts-ipafont-mincho
  xvfb xauth
  at-spi2-core python3-pyatspi dbus-daemon  # the window read as a screen reader does
  dpkg-dev fakeroot file lintian desktop-file-utils appstream man-db
  xdotool x11-utils imagemagick
  libmecab-dev mecab-ipadic-utf8  # reading an imported text (libmecab2 comes with them)
  mecab kakasi                    # tools/check_words.py
)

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

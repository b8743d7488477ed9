#!/usr/bin/env bash
# Checks Orvanta as an installed program: builds the Debian package from a finished build,
# runs lintian on it, installs it, validates its menu entry and metadata, then lets a fresh
# player (a new user with an empty home folder) start the installed game under Xvfb and play
# one short game, and checks where the player's files went and that nothing was written
# under /usr. Removes the package and the player again at the end.
#   scripts/package-check.sh [BUILD_DIR]        (as root; default: build)
# With ORVANTA_SCREENSHOT=FILE.png it also keeps a picture of the installed game in play.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = --play ]; then
  # ---- The player's part, run as the new user with DISPLAY set. ----------------------------
  shot=${2:-}
  cfg=$HOME/.config/orvanta
  data=$HOME/.local/share/orvanta
  fail() { echo "package-check: $*" >&2; exit 1; }
  window() {  # waits for a visible window whose name matches $1, prints its id
    timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1
  }

  # First start with an empty home: the words files are copied, nothing else is written.
  [ -z "$(ls -A "$HOME")" ] || fail "the player's home is not empty"
  pid=
  trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true' EXIT
  orvanta & pid=$!
  w=$(window '^Orvanta$') || fail "the installed game shows no window"
  if [ -n "$shot" ]; then  # a game with the shipped words, for the picture
    xdotool windowfocus --sync "$w"
    xdotool key --window "$w" space
    sleep 1.5
    import -window root "$shot"
  fi
  kill "$pid"; wait "$pid" || true
  for n in 1 2 3 4 5; do
    cmp -s "$data/Words$n.txt" "/usr/share/orvanta/Words$n.txt" || fail "Words$n.txt not copied"
  done
  # The first start makes the settings folder; it holds only the shipped starter settings, if any.
  if [ -e /usr/share/orvanta/Mirelda.ini ]; then
    cmp -s "$cfg/Mirelda.ini" /usr/share/orvanta/Mirelda.ini || fail "starter settings not copied"
  else
    [ -d "$cfg" ] && [ ! -e "$cfg/Mirelda.ini" ] || fail "settings folder wrong after the first start"
  fi

  # The player shortens the game, turns sound on and uses a words file of their own, which
  # a later start must keep. Sound goes to a file through SDL's disk driver.
  printf '[Mirelda]\r\nZanTime=4\r\nSoundOn=True\r\n' >"$cfg/Mirelda.ini"
  words=$(printf 'asdf\r\nasdf\r\nasdfasdf\r\nasdfasdf\r\n')
  printf '%s' "$words" >"$data/Words1.txt"
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$HOME/sound.raw

  orvanta & pid=$!
  w=$(window '^Orvanta$') || fail "no window at the second start"
  xdotool windowfocus --sync "$w"
  xdotool key --window "$w" space
  sleep 0.5
  # Both readings are made of "asdf", so typing it over and over is always right.
  xdotool type --delay 60 asdfasdfasdfasdfasdfasdf
  d=$(window 'ハイスコア') || fail "the game did not end with a best score"
  xdotool windowfocus --sync "$d"
  sleep 0.8  # the prompt drops keys for its first half second (keys still in flight)
  xdotool type --delay 30 player
  xdotool key Return
  sleep 1
  kill "$pid"; wait "$pid" || true
  pid=

  grep -q '^Holder1=player' "$cfg/Mirelda.ini" || fail "no best score in $cfg/Mirelda.ini"
  grep -Eq '^Score1=[1-9]' "$cfg/Mirelda.ini" || fail "no score in $cfg/Mirelda.ini"
  [ "$(cat "$data/Words1.txt")" = "$words" ] || fail "Words1.txt replaced"
  [ -s "$HOME/sound.raw" ] || fail "Sonello did not play OK.wav"
  echo "player files:"; find "$HOME" -type f | sort
  exit 0
fi

build=${1:-build}
[ "$(id -u)" -eq 0 ] || { echo "package-check.sh installs a package and adds a user: run it as root" >&2; exit 1; }
id=example.quenby.Orvanta
player=orvanta-player

echo "-- package"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB -B "$PWD/package" >/dev/null)
deb=$(ls "$PWD/$build"/package/orvanta_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

echo "-- lintian"
lintian --fail-on error --info "$deb"

echo "-- install"
cleanup() {
  [ -z "${xvfb:-}" ] || kill "$xvfb" 2>/dev/null || true
  if id "$player" >/dev/null 2>&1; then userdel "$player" || true; fi
  [ -z "${home:-}" ] || rm -rf "$home"
  [ -z "${shot_tmp:-}" ] || rm -f "$shot_tmp"
  dpkg --purge orvanta >/dev/null 2>&1 || true
}
trap cleanup EXIT
export DEBIAN_FRONTEND=noninteractive
apt-get install -y --no-install-recommends --reinstall "$deb" >/dev/null
desktop-file-validate /usr/share/applications/$id.desktop
appstreamcli validate --no-net /usr/share/metainfo/$id.metainfo.xml
for size in 16x16 32x32 48x48 64x64 128x128 256x256 scalable; do
  ls /usr/share/icons/hicolor/$size/apps/$id.* >/dev/null
done
man -l /usr/share/man/man6/orvanta.6.gz >/dev/null

echo "-- play as a new player"
home=$(mktemp -d /tmp/orvanta-player.XXXXXX)
if id "$player" >/dev/null 2>&1; then userdel "$player"; fi
useradd --no-create-home --home-dir "$home" --shell /bin/bash "$player"
chown "$player:" "$home"
chmod 700 "$home"
shot=${ORVANTA_SCREENSHOT:-}
shot_tmp=
if [ -n "$shot" ]; then
  shot_tmp=$(mktemp /tmp/orvanta-shot.XXXXXX.png)
  chown "$player:" "$shot_tmp"
fi

n=80
while [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ]; do n=$((n + 1)); done
Xvfb :$n -screen 0 1024x768x24 -nolisten tcp -ac >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -S /tmp/.X11-unix/X$n ] && break; sleep 0.05; done

marker=$(mktemp)
sleep 1  # file times must be able to tell the game's writes from the marker
runuser -u "$player" -- env -i HOME="$home" USER="$player" PATH=/usr/bin:/bin DISPLAY=:$n \
  LANG=C.UTF-8 bash "$PWD/scripts/package-check.sh" --play "$shot_tmp"
if [ -n "$shot" ]; then mv "$shot_tmp" "$shot" && chmod 644 "$shot"; fi

written=$(find /usr -newer "$marker" -o -cnewer "$marker" | head)
rm -f "$marker"
if [ -n "$written" ]; then
  echo "package-check: the installed game wrote under /usr:" >&2
  echo "$written" >&2
  exit 1
fi
echo "package check: passed"

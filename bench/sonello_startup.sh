#!/usr/bin/env bash
# Start-up time of Sonello: from starting the process until its first sound sample reaches the
# audio device, with SDL's disk audio driver writing into a FIFO. Runs the game's call
# (Sonello, the chime, 700 ms) 20 times in the build's program folder and prints the median,
# beside the time this machine needs to start and end a trivial program (/bin/true) for
# comparison. Run by hand after a build:
#   bench/sonello_startup.sh [BUILD_DIR]     (default: build)
set -euo pipefail
export LC_ALL=C  # a decimal point in $EPOCHREALTIME

runs=20
build=${1:-$(dirname "$0")/../build}
source "$build/program_files.env"
bin_dir=$build/bin
cd "$bin_dir"
[[ -x ./$ORVANTA_SOUND_PLAYER && -f ./$ORVANTA_OK_SOUND ]] ||
  { echo "no $ORVANTA_SOUND_PLAYER and $ORVANTA_OK_SOUND in $bin_dir" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/device"

ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) * 1000 }'; }
median() { sort -n | awk '{ v[NR] = $1 } END { printf "%.1f", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

times=()
for ((i = 0; i < runs; i++)); do
  # Holding the FIFO open here lets the reader open it and sit in read() before the player
  # starts, so the reader's own start-up is not measured.
  exec 3<>"$work/device"
  # The reader notes the moment the first byte that is not silence (zero, for the chime's signed
  # 16-bit samples) comes through, then drains the rest so the player is never blocked.
  { cmp -s - /dev/zero || true; echo "$EPOCHREALTIME" >"$work/first"; cat >/dev/null; } \
    <"$work/device" 3>&- &
  reader=$!
  sleep 0.1
  start=$EPOCHREALTIME
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/device" "./$ORVANTA_SOUND_PLAYER" "$ORVANTA_OK_SOUND" 700 2>/dev/null 3>&-
  exec 3>&-
  wait "$reader"
  times+=("$(ms "$start" "$(<"$work/first")")")
done

baseline=()
for ((i = 0; i < runs; i++)); do
  start=$EPOCHREALTIME
  /bin/true
  baseline+=("$(ms "$start" "$EPOCHREALTIME")")
done

sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "Sonello, start to first sample on the device (disk driver), $runs runs:"
echo "  median $(median <<<"$sorted") ms, min $(head -1 <<<"$sorted") ms, max $(tail -1 <<<"$sorted") ms (goal: under 40 ms)"
echo "  for comparison, start to end of /bin/true: median $(printf '%s\n' "${baseline[@]}" | median) ms"

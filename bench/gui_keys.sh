#!/usr/bin/env bash
# Key to screen during a game: sends keys through XTest to Orvanta in a game, to a bare Qt
# window whose label changes on each key (bench/bare_window.cpp) and to the game's reading box
# alone, coloured key by key as the game colours it (bench/bare_text_edit.cpp), and times each
# key from the moment it is sent until the window's pixels change: the X server reports each
# drawing as it lands (DAMAGE), and the probe checks that the watched pixels changed. The
# programs take turns, ROUNDS starts of each with KEYS keys per start; median and p95 are
# printed for each, with the figures of the others as multiples of the bare window's.
#   bench/gui_keys.sh [--build DIR] [--rounds R] [--keys K] [--settings NAME=FILE]...
#                     [--word WRITTEN,READING,KANA_KEYS] [--compare NAME=BUILD_DIR]...
# Each --settings runs Orvanta once more with FILE as its settings file, under NAME; without
# any, Orvanta runs with bench/keys_exact.ini and bench/keys_any_spelling.ini ("AnySpelling"
# off and on); bench/keys_kana.ini plays in kana input. A settings file must give ForeColor and
# BackColor different values, or a typed key changes nothing in the reading box. The game's
# words files all hold one word whose reading the probe types over and over: 写真を撮った unless
# --word gives another, with its reading and the keys that type its kana in kana input (named
# as a US layout names their places). In kana input a voiced kana takes two keys and the first
# changes nothing in the reading box, so a word for it has none. A settings file with
# PaceMarker=True gets a records file with a best game of its level to measure the pace
# against. Each --compare runs the Orvanta of another build as well, with the first settings
# file, in the same turns: today's program beside this one. BENCH_DISPLAY=:N uses a running X
# server instead of starting one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$here/../build
rounds=25
keys=40
settings=()
compare=()
word='写真を撮った,syasinnwototta,d&dy)sZq'
while [[ $# -gt 0 ]]; do
  case $1 in
    --build) build=$2; shift 2 ;;
    --rounds) rounds=$2; shift 2 ;;
    --keys) keys=$2; shift 2 ;;
    --settings) settings+=("$2"); shift 2 ;;
    --word) word=$2; shift 2 ;;
    --compare) compare+=("$2"); shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--rounds R] [--keys K] [--settings NAME=FILE]..." \
      "[--word WRITTEN,READING,KANA_KEYS] [--compare NAME=BUILD_DIR]..." >&2; exit 2 ;;
  esac
done
[[ ${#settings[@]} -gt 0 ]] ||
  settings=("exact=$here/keys_exact.ini" "any spelling=$here/keys_any_spelling.ini")
probe=$build/bench/window_probe
[[ -x $probe && -x $build/bin/Orvanta && -x $build/bench/orvanta_bare_window &&
  -x $build/bench/orvanta_bare_text_edit && -x $build/bench/orvanta_records_best ]] ||
  { echo "build $build first (targets Orvanta, window_probe, orvanta_records_best)" >&2; exit 1; }

source "$here/xvfb.sh"
start_display

# One word (twice over, as a words file needs two), typed as it is spelt; with any spelling
# on, its reading is parsed into kana units. In kana input (a settings file with
# KanaInput=True) the probe types the word's kana keys instead; those of 写真を撮った,
# し ゃ し ん を と っ た, take Shift for the small kana and を.
IFS=, read -r written reading kana_keys <<<"$word"
[[ -n $written && -n $reading && -n $kana_keys ]] ||
  { echo "--word wants WRITTEN,READING,KANA_KEYS" >&2; exit 2; }

# The reading box of each window changes with every accepted key.
args=(--program "bare window" "$build/bench/orvanta_bare_window" --painted "2,2=efefef"
  --watch 7,48,635,41 --type "$reading"
  --program "reading box alone" "$build/bench/orvanta_bare_text_edit" --painted "2,2=efefef"
  --watch 7,48,635,41 --type "$reading")
# Orvanta of a build in a program folder of its own: add_game NAME BUILD_DIR SETTINGS_FILE.
i=0
add_game() {
  local name=$1 from=$2 file=$3
  [[ -f $file ]] || { echo "no settings file $file" >&2; exit 1; }
  local dir=$work/game$i
  program_folder "$from" "$dir" "$file"
  for ((level = 1; level <= ORVANTA_LEVEL_COUNT; level++)); do
    printf '%s\r\n%s\r\n' "$written" "$reading" "$written" "$reading" \
      >"$dir/$ORVANTA_WORDS_FILE_PREFIX$level$ORVANTA_WORDS_FILE_SUFFIX"
  done
  if grep -q '^PaceMarker=True' "$file"; then
    local level
    level=$(sed -n 's/^Difficulty=//p' "$file")
    "$build/bench/orvanta_records_best" "$dir/$ORVANTA_RECORDS_FILE" "${level:-1}"
  fi
  local keys_of_word=$reading
  grep -q '^KanaInput=True' "$file" && keys_of_word=$kana_keys
  args+=(--program "Orvanta $name" "$dir/Orvanta" --painted "2,2=efefef;11,99=343438"
    --watch 7,48,635,41 --start " " --type "$keys_of_word")
  i=$((i + 1))
}
for entry in "${settings[@]}"; do add_game "${entry%%=*}" "$build" "${entry#*=}"; done
for entry in "${compare[@]}"; do
  add_game "${entry%%=*}" "${entry#*=}" "${settings[0]#*=}"
done

"$probe" keys --rounds "$rounds" --keys "$keys" "${args[@]}"

# Sourced by the window benchmarks: gives them an X display of their own.
# Sets DISPLAY to BENCH_DISPLAY when that is set (an X server already running), otherwise starts
# an Xvfb on a free display number and stops it when the script ends.

start_display() {
  if [[ -n ${BENCH_DISPLAY:-} ]]; then
    export DISPLAY=$BENCH_DISPLAY
    return
  fi
  local n=90
  while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true; cleanup_work' EXIT
  for _ in $(seq 100); do
    [[ -S /tmp/.X11-unix/X$n ]] && break
    sleep 0.05
  done
  export DISPLAY=:$n
}

# A copy of the program folder of a build in a fresh directory, so that the figures do not
# depend on the settings and records a player left in the build:
# program_folder BUILD_DIR DEST [SETTINGS]. Reads the names of the program's files from the
# build (program_files.env). The copy is written out to disk before anything starts: until
# then the page cache holds its pages dirty, and a program mapping them would count its own
# code as Private_Dirty, which an installed program's is not.
program_folder() {
  source "$1/program_files.env"
  mkdir -p "$2"
  cp -r "$1/bin/." "$2/"
  rm -f "$2/$ORVANTA_SETTINGS_FILE"
  if [[ -n ${3:-} ]]; then cp "$3" "$2/$ORVANTA_SETTINGS_FILE"; fi
  find "$2" -type f -exec sync {} +
}

work=$(mktemp -d)
cleanup_work() { rm -rf "$work"; }
trap cleanup_work EXIT

#!/usr/bin/env bash
# Builds the game and its benchmark programs, then measures: the game's windows against a
# minimal Qt program on a private X display (start-up, instructions, a turn, memory, the clock),
# once at one screen pixel to a window pixel and once at two (QT_SCALE_FACTOR=2 for both
# programs; the clock only in the first pass), and the solver. Prints the tables. Not a test:
# nothing here passes or fails the build.
# Arguments go to window_bench in both passes (e.g. --runs 3 --no-clock). The build lands in
# build/, or in TESSARO_BENCH_BUILD_DIR when set.
set -euo pipefail
cd "$(dirname "$0")/.."
# The figures are the game's in English, whatever the session's language: under C the game
# looks for no translation.
export LC_ALL=C.UTF-8
unset LANGUAGE
bash scripts/setup.sh
build=${TESSARO_BENCH_BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSARO_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target tessaro reference_window window_bench solver_bench

# The game runs from a copy of its folder, so its best-times file stays out of the build, and
# with settings of its own, as a player's first run (marks off, so the pictures at the top of
# the folder are all it reads).
work=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-bench.XXXXXX")
mkdir -p "$work/game" "$work/run"
chmod 700 "$work/run"
cp "$build/game/tessaro" "$build/game/tessaro-sound.so" "$build"/game/*.bmp "$build"/game/*.wav "$work/game/"

source scripts/pulse.sh
source scripts/xvfb.sh
cleanup() {
  tessaro_xvfb_stop
  tessaro_pulse_stop
  rm -rf "$work"
}
trap cleanup EXIT
# With sound, as a player has it; without a server the game runs silent and says nothing.
tessaro_pulse_start || echo "bench.sh: no audio server, the game runs silent" >&2
# Large enough for the windows at twice their size.
tessaro_xvfb_start -screen 0 1700x1300x24
# The display server keeps to the first core; the turn benchmark pins the game to the last.
taskset -p -c 0 "$TESSARO_XVFB_PID" >/dev/null 2>&1 || true

echo "Machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'); $(date -u '+%Y-%m-%d %H:%M UTC')"
echo
windows() {
  DISPLAY=$TESSARO_XVFB_DISPLAY XDG_RUNTIME_DIR="$work/run" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=xcb \
    "$build/bench/window_bench" --game "$work/game/tessaro" --reference "$build/bench/reference_window" \
    --work-dir "$work" "$@"
}
echo "== Windows: the game against bench/reference_window, side by side under one Xvfb"
windows "$@"
echo
echo "== Windows at two screen pixels to a window pixel: both programs at QT_SCALE_FACTOR=2"
QT_SCALE_FACTOR=2 windows --scale 2 --no-clock "$@"
echo
echo "== Solver"
"$build/bench/solver_bench"

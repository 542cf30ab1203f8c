#!/usr/bin/env bash
# Builds the game and runs every test with CTest, with the services the tests need.
# With --sanitize first, everything is built with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and tested there. Other arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--sanitize" ]; then
  shift
  export TESSARO_BUILD_DIR=build-asan
  export TESSARO_CMAKE_ARGS="-DTESSARO_SANITIZE=ON -DTESSARO_BENCHMARKS=OFF"
fi
bash scripts/build.sh

export QT_QPA_PLATFORM=offscreen
# The sound tests play through a private PulseAudio server with a null sink, and listen to it.
source scripts/pulse.sh
tessaro_pulse_start || true
# The whole-game test drives the real program on an X display of its own; the others run offscreen.
source scripts/xvfb.sh
tessaro_xvfb_start && export TESSARO_E2E_DISPLAY=$TESSARO_XVFB_DISPLAY || true
trap 'tessaro_pulse_stop; tessaro_xvfb_stop' EXIT
ctest --test-dir "${TESSARO_BUILD_DIR:-build}" --output-on-failure -j"$(nproc)" "$@"

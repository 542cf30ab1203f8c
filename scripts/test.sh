#!/usr/bin/env bash
# Builds the game and runs every test with CTest, with the services the tests need.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh

export QT_QPA_PLATFORM=offscreen
# The sound tests play through a private PulseAudio server with a null sink, and listen to it.
source scripts/pulse.sh
tessaro_pulse_start || true
# The whole-game test drives the real program on an X display of its own; the others run offscreen.
source scripts/xvfb.sh
tessaro_xvfb_start && export TESSARO_E2E_DISPLAY=$TESSARO_XVFB_DISPLAY || true
trap 'tessaro_pulse_stop; tessaro_xvfb_stop' EXIT
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"

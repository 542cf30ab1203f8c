#!/usr/bin/env bash
# Builds the game and runs every test with CTest, with the services the tests need.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh

export QT_QPA_PLATFORM=offscreen
# The sound tests play through a private PulseAudio server with a null sink, and listen to it.
source scripts/pulse.sh
tessaro_pulse_start || true
trap tessaro_pulse_stop EXIT
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"

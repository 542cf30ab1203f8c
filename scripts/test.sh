#!/usr/bin/env bash
# Builds the game and runs every test with CTest, with the services the tests need.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" "$@"

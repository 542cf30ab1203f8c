#!/usr/bin/env bash
# Installs what is missing, then configures and builds into build/ (or TESSARO_BUILD_DIR,
# configured with TESSARO_CMAKE_ARGS as well).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build_dir=${TESSARO_BUILD_DIR:-build}
# shellcheck disable=SC2086 # the options are words
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TESSARO_CMAKE_ARGS:-} >/dev/null
cmake --build "$build_dir" -j"$(nproc)"

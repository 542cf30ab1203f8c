#!/usr/bin/env bash
# Builds the best-times fuzzer with clang and runs it for a while (seconds, default 60) on a
# working copy of the saved corpus; new findings land in build-fuzz/ as crash-* files.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
cmake -S scores/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j2
mkdir -p build-fuzz/corpus
cp -n scores/fuzz/corpus/* build-fuzz/corpus/ 2>/dev/null || true
cd build-fuzz
./fuzz_best_times -max_total_time="$seconds" -max_len=600 corpus

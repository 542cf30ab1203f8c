#!/usr/bin/env bash
# Installs what building and playing need, builds the game alone (the program, its sound back
# end, its pictures, sounds and translations; no test, no benchmark) and starts it in its game
# folder. scripts/test.sh installs and builds the rest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target tessaro
cd build/game
exec ./tessaro

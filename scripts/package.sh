#!/usr/bin/env bash
# Builds the game into build/ (as scripts/build.sh does), then its Debian package there:
# build/tessaro_<version>_amd64.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd build
cpack -G DEB

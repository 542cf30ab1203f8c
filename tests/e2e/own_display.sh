#!/usr/bin/env bash
# Runs a test on an X display of its own, of the given screen size, when the test command
# provides displays (TESSARO_E2E_DISPLAY is set, see scripts/test.sh); otherwise runs it as it
# is, and it skips.
#   own_display.sh WIDTHxHEIGHT program [args...]
set -uo pipefail
size=$1
shift
[ -n "${TESSARO_E2E_DISPLAY:-}" ] || exec "$@"
source "$(dirname "$0")/../../scripts/xvfb.sh"
tessaro_xvfb_start -screen 0 "${size}x24" || exit 1
trap tessaro_xvfb_stop EXIT
TESSARO_E2E_DISPLAY=$TESSARO_XVFB_DISPLAY "$@"

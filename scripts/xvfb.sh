#!/usr/bin/env bash
# A private X display (Xvfb, no window manager) for the test and the benchmarks that drive the
# real program. Source this file, then call tessaro_xvfb_start and later tessaro_xvfb_stop.
# Started, it sets TESSARO_XVFB_DISPLAY (such as ":3") and TESSARO_XVFB_PID. It leaves DISPLAY
# alone, so only the programs that are told about the display use it. Arguments go to Xvfb
# after its own: "-screen 0 1700x1300x24" gives a larger screen than the 1024 by 768 one.

tessaro_xvfb_start() {
  command -v Xvfb >/dev/null || { echo "xvfb.sh: Xvfb is not installed" >&2; return 1; }
  TESSARO_XVFB_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-xvfb.XXXXXX")
  local dir=$TESSARO_XVFB_DIR
  # Xvfb takes a free display number itself and writes it to descriptor 3 once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset "$@" 3>"$dir/display" >"$dir/log" 2>&1 &
  TESSARO_XVFB_PID=$!
  local i number=
  for i in $(seq 1 100); do
    number=$(tr -dc '0-9' <"$dir/display")
    [ -n "$number" ] && break
    kill -0 "$TESSARO_XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$number" ]; then
    echo "xvfb.sh: Xvfb did not start" >&2
    tail -n 5 "$dir/log" >&2
    tessaro_xvfb_stop
    return 1
  fi
  TESSARO_XVFB_DISPLAY=":$number"
  return 0
}

tessaro_xvfb_stop() {
  if [ -n "${TESSARO_XVFB_PID:-}" ]; then
    kill "$TESSARO_XVFB_PID" 2>/dev/null || true
    wait "$TESSARO_XVFB_PID" 2>/dev/null || true
    TESSARO_XVFB_PID=
  fi
  if [ -n "${TESSARO_XVFB_DIR:-}" ]; then
    rm -rf "$TESSARO_XVFB_DIR"
    TESSARO_XVFB_DIR=
  fi
  TESSARO_XVFB_DISPLAY=
}

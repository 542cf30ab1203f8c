#!/usr/bin/env bash
# A private Wayland compositor (weston, headless, drawing with pixman) for looking at the game as
# a Wayland client without a desktop. Source this file, then call tessaro_weston_start and later
# tessaro_weston_stop; in between, tessaro_weston_run runs a command as one of its clients (the
# game with QT_QPA_PLATFORM=wayland, or weston-screenshooter, which writes
# wayland-screenshot-*.png in its working directory). Started, it sets TESSARO_WESTON_DISPLAY
# (its socket's name), TESSARO_WESTON_RUNTIME_DIR (the folder that holds the socket) and
# TESSARO_WESTON_PID. It leaves WAYLAND_DISPLAY and XDG_RUNTIME_DIR alone, so only the programs
# that are told about it use it. It has no input devices: the game can be looked at, not played.

tessaro_weston_start() {
  command -v weston >/dev/null || { echo "weston.sh: weston is not installed" >&2; return 1; }
  TESSARO_WESTON_RUNTIME_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-weston.XXXXXX")
  local dir=$TESSARO_WESTON_RUNTIME_DIR
  # No panel (its clock changes every picture) and no on-screen keyboard.
  printf '[core]\nidle-time=0\n\n[shell]\npanel-position=none\n\n[input-method]\npath=\n' >"$dir/weston.ini"
  # --debug opens the screenshot and scene-graph interfaces to every client.
  XDG_RUNTIME_DIR=$dir weston --backend=headless-backend.so --use-pixman --debug --socket=tessaro \
    --width=1024 --height=768 --config="$dir/weston.ini" "$@" >"$dir/log" 2>&1 &
  TESSARO_WESTON_PID=$!
  # The socket is there once the compositor takes clients.
  local i
  for i in $(seq 1 100); do
    [ -S "$dir/tessaro" ] && break
    kill -0 "$TESSARO_WESTON_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ ! -S "$dir/tessaro" ]; then
    echo "weston.sh: weston did not start" >&2
    tail -n 5 "$dir/log" >&2
    tessaro_weston_stop
    return 1
  fi
  TESSARO_WESTON_DISPLAY=tessaro
  return 0
}

tessaro_weston_run() {
  XDG_RUNTIME_DIR=$TESSARO_WESTON_RUNTIME_DIR WAYLAND_DISPLAY=$TESSARO_WESTON_DISPLAY \
    QT_QPA_PLATFORM=wayland "$@"
}

tessaro_weston_stop() {
  if [ -n "${TESSARO_WESTON_PID:-}" ]; then
    kill "$TESSARO_WESTON_PID" 2>/dev/null || true
    wait "$TESSARO_WESTON_PID" 2>/dev/null || true
    TESSARO_WESTON_PID=
  fi
  if [ -n "${TESSARO_WESTON_RUNTIME_DIR:-}" ]; then
    rm -rf "$TESSARO_WESTON_RUNTIME_DIR"
    TESSARO_WESTON_RUNTIME_DIR=
  fi
  TESSARO_WESTON_DISPLAY=
}

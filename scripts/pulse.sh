#!/usr/bin/env bash
# A private PulseAudio server with one null sink, for the tests that listen to the game.
# Source this file, then call tessaro_pulse_start and later tessaro_pulse_stop.
# Started, it exports PULSE_SERVER (the server's socket), TESSARO_PULSE_SINK (the sink's
# name; its monitor source is "<sink>.monitor") and PULSE_CLIENTCONFIG (no autospawn).
# Run as a script it starts a server, prints the exports and waits until interrupted.

TESSARO_PULSE_SINK_NAME=tessaro_null

tessaro_pulse_start() {
  command -v pulseaudio >/dev/null || { echo "pulse.sh: pulseaudio is not installed" >&2; return 1; }
  TESSARO_PULSE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tessaro-pulse.XXXXXX")
  local dir=$TESSARO_PULSE_DIR
  mkdir -p "$dir/runtime" "$dir/state" "$dir/home"
  chmod 700 "$dir" "$dir/runtime"
  cat >"$dir/server.pa" <<EOF
load-module module-null-sink sink_name=$TESSARO_PULSE_SINK_NAME rate=44100 channels=2
load-module module-native-protocol-unix auth-anonymous=1 socket=$dir/native
set-default-sink $TESSARO_PULSE_SINK_NAME
set-default-source $TESSARO_PULSE_SINK_NAME.monitor
EOF
  printf 'autospawn = no\n' >"$dir/client.conf"

  # A private runtime folder keeps this server apart from any other on the machine.
  # As root pulseaudio prints a warning about not running in system mode, and works.
  ( export XDG_RUNTIME_DIR="$dir" PULSE_RUNTIME_PATH="$dir/runtime" \
           PULSE_STATE_PATH="$dir/state" HOME="$dir/home"
    exec pulseaudio --daemonize=no --exit-idle-time=-1 --system=false --use-pid-file=no \
      --disallow-exit --log-target=file:"$dir/log" -n -F "$dir/server.pa"
  ) >/dev/null 2>&1 &
  TESSARO_PULSE_PID=$!

  export PULSE_SERVER="unix:$dir/native"
  export PULSE_CLIENTCONFIG="$dir/client.conf"
  export TESSARO_PULSE_SINK="$TESSARO_PULSE_SINK_NAME"

  local i up=
  for i in $(seq 1 50); do
    if pactl info >/dev/null 2>&1; then up=1; break; fi
    kill -0 "$TESSARO_PULSE_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$up" ]; then
    echo "pulse.sh: the PulseAudio server did not start; sound tests will be skipped" >&2
    [ -f "$dir/log" ] && tail -n 5 "$dir/log" >&2
    tessaro_pulse_stop
    return 1
  fi

  # An idle null sink renders two seconds ahead and is read in two-second gulps. A sound card
  # plays at a few milliseconds' latency; a listener that asks for that keeps the null sink
  # doing the same for the server's whole life, and we wait until the idle gulp has passed.
  parec --latency-msec=20 -d "$TESSARO_PULSE_SINK_NAME.monitor" --raw >/dev/null 2>&1 &
  TESSARO_PULSE_LISTENER_PID=$!
  local latency
  for i in $(seq 1 60); do
    latency=$(LC_ALL=C pactl list sinks 2>/dev/null | sed -n 's/^[[:space:]]*Latency: \([0-9]*\) usec.*/\1/p' | head -n 1)
    if [ -n "$latency" ] && [ "$latency" -lt 100000 ]; then break; fi
    sleep 0.1
  done
  return 0
}

tessaro_pulse_stop() {
  if [ -n "${TESSARO_PULSE_LISTENER_PID:-}" ]; then
    kill "$TESSARO_PULSE_LISTENER_PID" 2>/dev/null || true
    wait "$TESSARO_PULSE_LISTENER_PID" 2>/dev/null || true
    TESSARO_PULSE_LISTENER_PID=
  fi
  if [ -n "${TESSARO_PULSE_PID:-}" ]; then
    kill "$TESSARO_PULSE_PID" 2>/dev/null || true
    wait "$TESSARO_PULSE_PID" 2>/dev/null || true
    TESSARO_PULSE_PID=
  fi
  if [ -n "${TESSARO_PULSE_DIR:-}" ]; then
    rm -rf "$TESSARO_PULSE_DIR"
    TESSARO_PULSE_DIR=
  fi
  unset PULSE_SERVER PULSE_CLIENTCONFIG TESSARO_PULSE_SINK
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  tessaro_pulse_start
  trap tessaro_pulse_stop EXIT
  trap 'exit 0' INT TERM
  echo "export PULSE_SERVER=$PULSE_SERVER PULSE_CLIENTCONFIG=$PULSE_CLIENTCONFIG TESSARO_PULSE_SINK=$TESSARO_PULSE_SINK"
  while kill -0 "$TESSARO_PULSE_PID" 2>/dev/null; do sleep 1; done
fi

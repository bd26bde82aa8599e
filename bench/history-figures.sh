#!/usr/bin/env bash
# Start-up time of the real program with Keep history on: an empty history against a full one
# (18 buffers of 10 million characters), from the launch until the main window is on the screen
# (the kept history comes in after it shows), five starts each; the longest _NET_WM_PING round
# trip in the second after it shows, while the history comes in; and the resident size.
# Run as: scripts/e2e/with-x bash bench/history-figures.sh PASTORO HISTORY_CHECK PING
PASTORO=$1
CHECK=$2
PING=$3
source "$(dirname "$0")/../scripts/e2e/lib.sh"

{
  printf '.main\r\n'
  for element in $(seq 0 30); do
    [ "$element" -eq 20 ] && printf '1\r\n' || printf '\r\n'
  done
} >"$E2E_HOME/Pastoro.fil"
copy_settled "the clipboard at start"

# start_timed: starts the program; SHOWN_MS: milliseconds until a window of it is visible,
# SHOWN_WINDOW: that window.
start_timed() {
  local t0 id
  t0=$EPOCHREALTIME
  start_pastoro
  until id=$(xdotool search --onlyvisible --pid "$PASTORO_PID" --name 'Pastoro|Clips' 2>/dev/null) &&
    [ -n "$id" ]; do
    sleep 0.005
  done
  SHOWN_WINDOW=$(head -n 1 <<<"$id")
  SHOWN_MS=$(awk -v a="$t0" -v b="$EPOCHREALTIME" 'BEGIN {printf "%d", (b - a) * 1000}')
}

measure() {
  local times=() pings=() run rss
  for run in 1 2 3 4 5; do
    "$CHECK" --make "$E2E_HOME" "$1" 10000000 figures >/dev/null
    start_timed
    times+=("$SHOWN_MS")
    pings+=("$("$PING" "$SHOWN_WINDOW" 1 | sed -n 's/.*longest_ms=\([0-9]*\).*/\1/p')")
    rss=$(awk '/^VmRSS:/ {print int($2 / 1024)}' "/proc/$PASTORO_PID/status")
    kill -9 "$PASTORO_PID"
    wait_gone "$PASTORO_PID" 5
  done
  echo "$2: shown after $(printf '%s\n' "${times[@]}" | sort -n | sed -n 3p) ms (median of ${times[*]}), longest ping meanwhile $(printf '%s\n' "${pings[@]}" | sort -n | tail -1) ms (of ${pings[*]}), resident $rss MB"
}

measure 0 "empty history"
measure 18 "18 x 10 M characters"

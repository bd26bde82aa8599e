#!/usr/bin/env bash
# A large kept history (18 buffers of HISTORY_MB million characters, default 10) with the real
# program. Saving it after a capture leaves the _NET_WM_PING round trip of the minimised window
# under 100 ms; prints how long the save took from the copy and the longest round trip. Then
# HISTORY_ROUNDS times (default 10): copy a large text, kill -9 at a random moment within about
# the time the save took, and read the file: it always reads whole, and its buffer 0 is the
# text of this round or of an earlier one (never older than what the file held before).
# Prints how many kills caught a write under way.
# Usage: history-kill.sh PASTORO HISTORY_CHECK PING
PASTORO=$1
CHECK=$2
PING=$3
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"

millions=${HISTORY_MB:-10}
rounds=${HISTORY_ROUNDS:-10}
characters=$((millions * 1000000))
PING_BOUND_MS=100

{
  printf '.main\r\n'
  for element in $(seq 0 30); do
    [ "$element" -eq 20 ] && printf '1\r\n' || printf '\r\n'
  done
} >"$E2E_HOME/Pastoro.fil"
"$CHECK" --make "$E2E_HOME" 18 "$characters" round >/dev/null || fail "could not make the history"
big="$E2E_HOME/big.txt"

# copy_round N: another program copies a large text whose first line is "round N".
copy_round() {
  { printf 'round %s\n' "$1"; head -c "$((characters - 8))" /dev/zero | tr '\0' 'y'; } >"$big"
  xclip -selection clipboard -i <"$big"
}

# kept_round: the round whose text is buffer 0 of the file (fails unless the file reads whole).
kept_round() {
  local out
  out=$("$CHECK" "$E2E_HOME") || fail "after a kill the history reads: $(head -2 <<<"$out")"
  sed -n 2p <<<"$out" | awk '{print $4}'
}

start_minimised() {
  start_pastoro
  win=$(window_of "$PASTORO_PID") || fail "no main window"
  sleep 1.2  # the start text has come and, when new, moved the kept history down
  minimise_now "$win"
}

until_title_changes() {
  local end=$((SECONDS + 10))
  while [ "$(title_of "$win")" = "$1" ]; do
    [ $SECONDS -le $end ] || fail "the copy was not captured"
    sleep 0.01
  done
}

inode() { stat -c %i "$E2E_HOME/Pastoro.his"; }

start_ping() {
  "$PING" "$win" 600 >"$E2E_HOME/ping.out" 2>&1 &
  ping_pid=$!
  E2E_PIDS+=("$ping_pid")
  sleep 0.3
}

# stop_ping WHAT: stops the meter, prints its longest round trip and holds it to the bound.
stop_ping() {
  sleep 0.3
  kill -TERM "$ping_pid" 2>/dev/null || true
  wait "$ping_pid" 2>/dev/null || true
  longest=$(sed -n 's/.*longest_ms=\([0-9.]*\).*/\1/p' "$E2E_HOME/ping.out")
  [ -n "$longest" ] || fail "no ping figures: $(cat "$E2E_HOME/ping.out")"
  echo "longest ping while $1: $longest ms ($(cat "$E2E_HOME/ping.out"))"
  awk -v l="$longest" -v b="$PING_BOUND_MS" 'BEGIN {exit !(l < b)}' ||
    fail "the window answered a ping only after $longest ms while $1"
}

# until_written INODE: waits until Pastoro.his is a new file (a save renames one over it).
until_written() {
  local end=$((SECONDS + 30))
  while [ ! -e "$E2E_HOME/Pastoro.his" ] || [ "$(inode)" = "$1" ]; do
    [ $SECONDS -le $end ] || fail "the history was not written"
    sleep 0.005
  done
}

# Saving the whole history after a capture, the window minimised.
copy_round 0
start_minimised
start_ping
before=$(inode)
title=$(title_of "$win")
copied_at=$EPOCHREALTIME
copy_round 1
until_title_changes "$title"
captured_at=$EPOCHREALTIME
until_written "$before"
written_at=$EPOCHREALTIME
stop_ping "saving after a capture"
[ "$(kept_round)" = 1 ] || fail "the history written holds round $(kept_round), not 1"
write_s=$(awk -v k="$captured_at" -v w="$written_at" 'BEGIN {printf "%.3f", w - k}')
awk -v c="$copied_at" -v k="$captured_at" -v w="$write_s" -v m="$millions" \
  'BEGIN {printf "saving 18 x %d M characters: captured %.2f s after the copy, written %.2f s after the capture\n", m, k - c, w}'

# And with the window open: Keep history unchecked (the file goes) and checked again (the
# whole history is written at once).
restore "$win"
start_ping
xdotool windowactivate --sync "$win" 2>/dev/null || true
toggle_keep() {
  xdotool key --clearmodifiers alt+o
  sleep 0.3
  xdotool key k
}
toggle_keep
end=$((SECONDS + 5))
while [ -e "$E2E_HOME/Pastoro.his" ]; do
  [ $SECONDS -le $end ] || fail "unchecking Keep history left the file"
  sleep 0.01
done
toggle_keep
until_written none
stop_ping "saving with the window open"
[ "$(kept_round)" = 1 ] || fail "checking Keep history again wrote round $(kept_round), not 1"
minimise_now "$win"
pass "the whole history is saved while the window keeps answering"

# Killed at random moments of a write.
previous=1
mid_write=0
for round in $(seq 2 $((rounds + 1))); do
  title=$(title_of "$win")
  copy_round "$round"
  until_title_changes "$title"
  # Within about one write's time of the capture, which starts the write.
  sleep "$(awk -v r="$RANDOM" -v w="$write_s" 'BEGIN {printf "%.3f", r / 32768 * w * 1.5}')"
  kill -9 "$PASTORO_PID"
  wait_gone "$PASTORO_PID" 5 || fail "round $round: the program did not die"
  if [ -n "$(find "$E2E_HOME" -maxdepth 1 -name 'Pastoro.his.saving-*')" ]; then
    mid_write=$((mid_write + 1))
  fi
  kept=$(kept_round)
  [ "$kept" -ge "$previous" ] && [ "$kept" -le "$round" ] ||
    fail "round $round: the file holds round $kept, after round $previous"
  previous=$kept
  start_minimised
done
echo "kills during a write: $mid_write of $rounds"
pass "after $rounds kills the history always read whole, old or new"

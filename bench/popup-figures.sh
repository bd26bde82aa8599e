#!/usr/bin/env bash
# The pop-up history over a full history of 18 x 10 MB: the longest _NET_WM_PING round trip of
# the program while the pop-up opens and a filter that no buffer holds is typed letter by letter
# (its first letter reads all 180 MB; erasing a letter reads them again), erased and typed
# again, and the program's memory.
# Run as: scripts/e2e/with-x bash bench/popup-figures.sh PASTORO PING
PASTORO=$1
PING=$2
source "$(dirname "$0")/../scripts/e2e/lib.sh"
RUN=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$RUN"' EXIT
export XDG_RUNTIME_DIR=$RUN

big=$RUN/big.txt
python3 -c '
import sys
words = "Lorem ipsum dolor sit amet, consectetur adipiscing elit.\n"
sys.stdout.write(words * (10_000_000 // len(words)))' >"$big"
# The clipboard's text at start becomes buffer 0; 17 captures move it down to buffer 17.
{ cat "$big"; echo "clip 0"; } | xclip -selection clipboard -i
start_pastoro
win=$(window_of "$PASTORO_PID")
wait_title "$win" "Pastoro 2.10"
sleep 1.2
minimise_now "$win"
for n in $(seq 1 17); do
  { cat "$big"; echo "clip $n"; } | xclip -selection clipboard -i
  wait_title "$win" "Clips:  $n" 30 >/dev/null || fail "clip $n was not captured"
done
sleep 2
echo "history: $("$PASTORO" --home "$E2E_HOME" --list | awk -F'\t' '$2 > 9000000' | wc -l) buffers of 10 MB"

"$PING" "$win" 60 >"$E2E_HOME/ping" 2>&1 &
ping_pid=$!
sleep 0.5
t0=$(date +%s%N)
xdotool key ctrl+alt+v
for _ in $(seq 1 200); do
  xdotool search --onlyvisible --name "Pastoro: choose a clip" >/dev/null 2>&1 && break
  sleep 0.01
done
t1=$(date +%s%N)
echo "the pop-up is mapped $(( (t1 - t0) / 1000000 )) ms after Ctrl+Alt+V (xdotool's polling included)"
for _ in 1 2 3; do
  xdotool type --delay 60 "zebra"
  xdotool key --delay 60 BackSpace BackSpace BackSpace BackSpace BackSpace
done
xdotool key Escape
sleep 1
kill -TERM "$ping_pid"
wait "$ping_pid" || true
echo "typing 'zebra' and erasing it letter by letter, three times:"
echo "  $(cat "$E2E_HOME/ping")"
echo "memory: $(awk '/VmRSS|VmHWM/ {printf "%s %s kB  ", $1, $2}' "/proc/$PASTORO_PID/status")"

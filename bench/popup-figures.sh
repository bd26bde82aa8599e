#!/usr/bin/env bash
# The pop-up history over a full history of 18 x 10 MB: how soon the pop-up is mapped after
# Ctrl+Alt+V and after `pastoro --popup` starts, how soon `pastoro --paste N` has the paste key
# reach the focused window, beside the start of `pastoro --version` (the floor of any command
# line), 20 rounds each (ROUNDS), median and max, with the main window minimised; --paste again
# with the main window shown, whose boxes then show the buffers moved before the key goes;
# then the longest _NET_WM_PING round trip of the
# program while the pop-up opens and a filter that no buffer holds is typed letter by letter
# (its first letter reads all 180 MB; erasing a letter reads them again), erased and typed
# again, and the program's memory.
# Run as: scripts/e2e/with-x bash bench/popup-figures.sh PASTORO PING POPUP_TIMING
PASTORO=$1
PING=$2
TIMING=$3
ROUNDS=${ROUNDS:-20}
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

# The seventeenth capture restored the main window: minimised again, as it is while the
# pop-up or a key bound to --paste serves another program.
minimise_now "$win"
echo "$ROUNDS rounds each, the main window minimised (the first round is shown too):"
echo "  pastoro --version, start to exit:         $("$TIMING" "$ROUNDS" run "$PASTORO" --version)"
echo "  Ctrl+Alt+V to the pop-up's map:           $("$TIMING" "$ROUNDS" shortcut)"
echo "  pastoro --popup, start to the map:        $("$TIMING" "$ROUNDS" exec "$PASTORO" --home "$E2E_HOME" --popup)"
echo "  pastoro --paste 1, start to the Ctrl+V:   $("$TIMING" "$ROUNDS" paste "$PASTORO" --home "$E2E_HOME" --paste 1)"
restore "$win"
echo "  the same with the main window shown:      $("$TIMING" "$ROUNDS" paste "$PASTORO" --home "$E2E_HOME" --paste 1)"

"$PING" "$win" 60 >"$E2E_HOME/ping" 2>&1 &
ping_pid=$!
sleep 0.5
xdotool key ctrl+alt+v
popup_of "$PASTORO_PID" >/dev/null || fail "Ctrl+Alt+V did not open the pop-up"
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

# The pop-up history through its global shortcut: three clips captured while minimised, the
# pop-up opened over an editor with Ctrl+Alt+V, a letter typed, Return: the editor gets the
# chosen clip pasted, and the clip moves to buffer 0 with no duplicate and no new count.
PASTORO=$1
source "$(dirname "$0")/../../scripts/e2e/lib.sh"

command -v mousepad >/dev/null || { echo "skip: mousepad is not installed"; exit 77; }

start_pastoro
win=$(window_of "$PASTORO_PID") || fail "no main window"
sleep 1.2
minimise_now "$win"
for clip in "apple pie" "banana split" "cherry tart"; do
  copy_settled "$clip"
done
wait_title "$win" "Clips:  3" 5 || fail "the three clips were not captured"
pass "three clips captured while minimised"

doc="$E2E_HOME/doc.txt"
: >"$doc"
mousepad "$doc" >/dev/null 2>&1 &
E2E_PIDS+=("$!")
editor=""
for _ in $(seq 1 100); do
  editor=$(xdotool search --onlyvisible --class mousepad 2>/dev/null | tail -n1 || true)
  [ -n "$editor" ] && break
  sleep 0.1
done
[ -n "$editor" ] || fail "mousepad did not open"
xdotool windowactivate --sync "$editor" 2>/dev/null || true
sleep 0.8

xdotool key ctrl+alt+v
popup_of "$PASTORO_PID" >/dev/null || fail "Ctrl+Alt+V did not open the pop-up"
[ "$(wm_state "$win")" = "Iconic" ] || fail "the pop-up restored the main window"
pass "Ctrl+Alt+V opens the pop-up over another program, the main window stays minimised"

# "b" is only in "banana split" (buffer 1).
sleep 0.3
xdotool type --delay 50 "b"
sleep 0.5
xdotool key Return
sleep 1
xdotool search --onlyvisible --name "Pastoro: choose a clip" >/dev/null 2>&1 && fail "the pop-up stayed open"
xdotool windowactivate --sync "$editor" 2>/dev/null || true
xdotool key ctrl+s
for _ in $(seq 1 50); do
  [ -s "$doc" ] && break
  sleep 0.1
done
[ "$(cat "$doc")" = "banana split" ] || fail "the editor holds '$(cat "$doc")', not the chosen clip"
pass "the chosen clip is pasted into the editor that had the focus"

expect_brought_to_top "banana split" "cherry tart" "apple pie" "$(title_of "$win")"

# A second copy (another folder) finds the shortcut taken: it says so and keeps running.
other_home=$(mktemp -d)
"$PASTORO" --home "$other_home" >/dev/null 2>&1 &
other=$!
E2E_PIDS+=("$other")
window_of "$other" >/dev/null || fail "the second copy opened no window"
sleep 1.5
kill -0 "$other" 2>/dev/null || fail "the second copy ended when the shortcut was taken"
rm -rf "$other_home"
xdotool windowactivate --sync "$editor" 2>/dev/null || true
sleep 0.3
xdotool key ctrl+alt+v
popup_of "$PASTORO_PID" >/dev/null || fail "the first copy lost its shortcut"
xdotool key Escape
pass "a second copy finds the shortcut taken and keeps running; the first keeps it"

# pastoro --paste N: the same without the pop-up (a key bound to it), and --popup opens it.
sleep 0.5
xdotool windowactivate --sync "$editor" 2>/dev/null || true
sleep 0.3
xdotool key ctrl+End Return
"$PASTORO" --home "$E2E_HOME" --paste 2 || fail "--paste 2 failed"
sleep 0.8
xdotool key ctrl+s
for _ in $(seq 1 50); do
  [ "$(sed -n 2p "$doc")" = "apple pie" ] && break
  sleep 0.1
done
[ "$(sed -n 2p "$doc")" = "apple pie" ] || fail "--paste 2 left the editor with '$(cat "$doc")'"
[ "$("$PASTORO" --home "$E2E_HOME" --read 0)" = "apple pie" ] || fail "--paste 2 did not bring buffer 2 to 0"
[ "$(title_of "$win")" = "Clips:  3" ] || fail "--paste counted a new clip"
pass "--paste 2 brings buffer 2 back and pastes it into the editor"

"$PASTORO" --home "$E2E_HOME" --popup || fail "--popup failed"
popup_of "$PASTORO_PID" >/dev/null || fail "--popup did not open the pop-up"
xdotool key Escape
pass "--popup opens the pop-up history"

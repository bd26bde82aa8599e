# The seventeenth capture restores the window without taking the keyboard: keys the user types
# in another program go on reaching it, and the window says it wants attention instead.
PASTORO=$1
source "$(dirname "$0")/../../scripts/e2e/lib.sh"

start_pastoro
win=$(window_of "$PASTORO_PID") || fail "no main window"
wait_title "$win" "Pastoro 2.10" || fail "title"
sleep 1
minimise_now "$win"

# The program the user types in: xev prints each key it receives.
xev -name typing-target -event keyboard >"$E2E_HOME/xev.log" 2>&1 &
E2E_PIDS+=("$!")
target=""
for _ in $(seq 1 100); do
  target=$(xdotool search --name '^typing-target$' 2>/dev/null | head -n1 || true)
  [ -n "$target" ] && break
  sleep 0.05
done
[ -n "$target" ] || fail "the typing target did not open"
xdotool windowactivate --sync "$target" 2>/dev/null || true
sleep 0.3

for i in $(seq 1 16); do
  copy_settled "clip $i"
  wait_title "$win" "Clips:  $i" 3 || fail "clip $i was not captured"
done
copy "seventeenth"
until_state "$win" Normal || fail "the seventeenth capture did not restore the window"
pass "the seventeenth capture restores the window"
sleep 0.5

[ "$(xdotool getactivewindow 2>/dev/null)" = "$target" ] ||
  fail "the restore took the focus from the program in use"
xdotool type --delay 20 "ZZZ"
sleep 0.5
[ "$(grep -c 'keysym 0x5a, Z' "$E2E_HOME/xev.log")" -ge 3 ] ||
  fail "the keys typed did not reach the program in use"
[ "$("$PASTORO" --home "$E2E_HOME" --read 0)" = "seventeenth" ] ||
  fail "the keys typed went into a buffer"
pass "keys typed after the restore reach the program in use, not a buffer"

xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION ||
  fail "the restored window does not ask for attention"
pass "the restored window asks for attention"

sleep 3  # past the longest the window waits before it takes the focus again
xdotool windowactivate --sync "$win" 2>/dev/null || true
sleep 0.3
[ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ] || fail "the window cannot be turned to"
pass "the user can turn to the restored window"

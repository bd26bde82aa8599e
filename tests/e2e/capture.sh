# Capturing while minimised, not while open, and a quick series whole.
PASTORO=$1
source "$(dirname "$0")/../../scripts/e2e/lib.sh"

copy "before start"
start_pastoro
win=$(window_of "$PASTORO_PID") || fail "no main window"
wait_title "$win" "Pastoro 2.10" || fail "title"
sleep 1.2

minimise "$win"
copy "abc"
wait_title "$win" "Clips:  1" 3 || fail "abc was not captured"
pass "a copy while minimised is captured"

copy "abc"
sleep 1
[ "$(title_of "$win")" = "Clips:  1" ] || fail "the same text was captured twice"
pass "the same text again is not captured"

restore "$win"
sleep 0.5
copy "while open"
sleep 1.5
[ "$(title_of "$win")" = "Clips:  1" ] || fail "captured while the window was open"
minimise "$win"
wait_title "$win" "Clips:  2" 8 || fail "the text copied while open was not captured after minimising"
pass "text copied while open is captured once minimised"

for i in $(seq 1 15); do
  copy "series $i"
  sleep 0.05
done
# Two captures before, fifteen now: the seventeenth restores the window and shows 17.
wait_title "$win" "Clips:  17" 5 || fail "the quick series was not captured whole"
pass "a quick series of 15 copies is captured whole"

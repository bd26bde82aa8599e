# Keys typed into the real calculator on a real X server: shifted keys ("+", "*") and the
# keypad reach the keys of the same caption, and Ctrl+C copies the display.
PASTORO=$1
source "$(dirname "$0")/../../scripts/e2e/lib.sh"

start_activated
xdotool key --clearmodifiers alt+o
sleep 0.3
xdotool key c
calc=""
for _ in $(seq 1 100); do
  calc=$(xdotool search --all --onlyvisible --pid "$PASTORO_PID" --name 'Drag n drop Calculator' | head -n1)
  [ -n "$calc" ] && break
  sleep 0.05
done
[ -n "$calc" ] || fail "the calculator did not open"
xdotool windowactivate --sync "$calc" 2>/dev/null || true
sleep 0.5

# typed KEYS... WANT: types the keys, copies the display and compares the clipboard with WANT.
typed() {
  local want=${*: -1} got
  xdotool key --clearmodifiers --delay 50 "${@:1:$#-1}" ctrl+c
  for _ in $(seq 1 100); do
    got=$(xclip -selection clipboard -o 2>/dev/null || true)
    [ "$got" = "$want" ] && return 0
    sleep 0.05
  done
  fail "typing ${*:1:$#-1} shows '$got', wanted '$want'"
}
typed 2 plus 3 asterisk 4 Return 20
typed Escape 7 minus 9 slash 4 equal -0.5
typed Escape KP_7 KP_Multiply KP_6 KP_Subtract KP_Decimal 5 KP_Add 1 KP_Enter 42.5
typed Escape 1 2 Delete 3 Return 3.
pass "typed keys and the keypad run the calculator's keys"

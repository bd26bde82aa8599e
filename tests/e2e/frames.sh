#!/usr/bin/env bash
# The calendar, the help viewer and the picker are framed with a title bar and a close button
# only: under openbox neither minimising nor maximising is offered, and the Motif hints ask
# other window managers for the same (no window menu, no minimise or maximise button). The
# frame stays through Stay on top and through a second show of the picker.
# Usage: frames.sh PASTORO
PASTORO=$1
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
# shellcheck source=design-points.sh
source "$here/design-points.sh"

start_activated
win=$WIN
measure_window "$win"

menu() {  # menu ALT-KEY ITEM-KEY: chosen in the main window
  menu_key "$win" "$1" "$2"
}
# opened TITLE: the id of the program's visible window of that title other than the main one.
opened() {
  local id
  for _ in $(seq 1 100); do
    id=$(xdotool search --all --onlyvisible --pid "$PASTORO_PID" --name "^$1\$" 2>/dev/null |
         grep -v -x "$win" | head -n1 || true)
    [ -n "$id" ] && { sleep 0.5; echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}
active() { printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}')"; }

# frame_ok WINDOW NAME: fails the test unless the window offers title and close only.
frame_ok() {
  local allowed hints flags functions decorations
  allowed=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
  grep -q _NET_WM_ACTION_CLOSE <<<"$allowed" || fail "$2 cannot be closed: $allowed"
  ! grep -Eq '_NET_WM_ACTION_(MINIMIZE|MAXIMIZE)' <<<"$allowed" ||
    fail "$2 can be minimised or maximised: $allowed"
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //' | tr -d ' ')
  IFS=, read -r flags functions decorations _ <<<"$hints"
  ((flags & 2)) || fail "$2: the Motif hints leave the decorations to the window manager ($hints)"
  ((decorations & 0x8)) || fail "$2 has no title bar in the Motif hints ($hints)"
  ((decorations & 0x70)) && fail "$2 asks for a window menu, minimise or maximise button ($hints)"
  ((flags & 1)) || fail "$2: the Motif hints offer every function ($hints)"
  ((functions & 0x20)) || fail "$2: the Motif hints offer no close ($hints)"
  ((functions & 0x18)) && fail "$2: the Motif hints offer minimise or maximise ($hints)"
  return 0
}

menu o d
cal=$(opened 'Calendar Date Selection') || fail "the calendar did not open"
frame_ok "$cal" "the calendar"
# Options, then Stay on top, with the pointer: Alt+O belongs to the "&Oct" button.
xdotool mousemove --window "$cal" 20 8 click 1
sleep 0.4
xdotool key s
sleep 0.6
xprop -id "$cal" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the calendar is not on top"
frame_ok "$cal" "the calendar on top"
pass "the calendar has title and close only, also on top"

menu h i
hlp=$(opened 'Pastoro 2.10') || fail "the help viewer did not open"
[ "$(active)" = "$hlp" ] || fail "the help viewer opened without the focus"
frame_ok "$hlp" "the help viewer"
xdotool key Escape
pass "the help viewer has title and close only and opens with the focus"

for time in first second; do
  click_at $BOX_X "$(box_middle 0)"
  menu f p
  picker=$(opened 'Pastoro 2.10') || fail "the picker did not open the $time time"
  frame_ok "$picker" "the picker shown the $time time"
  xdotool key Escape
  sleep 0.5
done
pass "the picker has title and close only, each time it is shown"

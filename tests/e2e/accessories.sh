# The desk accessories open from the real program's menus, once each, and a screenshot of the
# open calendar is kept beside the test's build files.
PASTORO=$1
source "$(dirname "$0")/../../scripts/e2e/lib.sh"
shots=${E2E_ARTEFACTS:-$PWD}

start_pastoro
win=$(window_of "$PASTORO_PID") || fail "no main window"
wait_title "$win" "Pastoro 2.10" || fail "title"

menu() {  # menu ALT-KEY ITEM-KEY: chosen in the main window
  menu_key "$win" "$1" "$2"
  sleep 0.8
}
count_titled() { xdotool search --all --onlyvisible --pid "$PASTORO_PID" --name "^$1\$" 2>/dev/null | wc -l; }

menu o d
[ "$(count_titled 'Calendar Date Selection')" -eq 1 ] || fail "the calendar did not open"
command -v import >/dev/null && import -window root "$shots/calendar-e2e.png" 2>/dev/null || true
menu o d
[ "$(count_titled 'Calendar Date Selection')" -eq 1 ] || fail "a second calendar opened"
pass "the calendar opens once"

# A box of the calendar hands the keyboard back to the calendar, to the button that opened it:
# the next Space opens that box again.
cal=$(xdotool search --all --onlyvisible --pid "$PASTORO_PID" --name '^Calendar Date Selection$' | head -n1)
xdotool windowactivate --sync "$cal" >/dev/null 2>&1 || true
xdotool key --clearmodifiers alt+s
until_active 'Special Days' || fail "Alt+S did not open the special days"
xdotool key Escape
until_active 'Calendar Date Selection' || fail "after the special days '$(active_title)' is active"
xdotool key space
until_active 'Special Days' || fail "the focus left the special days button"
xdotool key Return
until_active 'Calendar Date Selection' || fail "after the special days' OK '$(active_title)' is active"
xdotool key Tab space
until_active 'Lunar Phases' || fail "the lunar phases did not open"
xprop -id "$(xdotool getactivewindow)" _NET_WM_ALLOWED_ACTIONS | grep -q -e MINIMIZE -e MAXIMIZE &&
  fail "a message box can be minimised or maximised"
xdotool key Return
until_active 'Calendar Date Selection' || fail "after the lunar phases '$(active_title)' is active"
xdotool key space
until_active 'Lunar Phases' || fail "the focus left the lunar phases button"
xdotool key Return
until_active 'Calendar Date Selection' || fail "after the lunar phases '$(active_title)' is active"
pass "the calendar's boxes have a dialog frame and hand the focus back to the calendar's button"

menu o c
[ "$(count_titled 'Pastoro 2.10 Drag n drop Calculator')" -eq 1 ] || fail "the calculator did not open"
menu o c
[ "$(count_titled 'Pastoro 2.10 Drag n drop Calculator')" -eq 1 ] || fail "a second calculator opened"
pass "the calculator opens once"

menu h i
[ "$(count_titled 'Pastoro 2.10')" -eq 2 ] || fail "the help viewer did not open"
[ -s "$E2E_HOME/Pastoro.hel" ] || fail "the shipped help was not copied into the program folder"
pass "the help viewer opens with the shipped help"
kill -0 "$PASTORO_PID" || fail "the program ended"

# A copy whose main window stays on top opens the calendar and the calculator above it.
top_home=$(mktemp -d)

awk 'NR == 20 { print "1\r"; next } { print }' "$E2E_HOME/Pastoro.fil" > "$top_home/Pastoro.fil"
"$PASTORO" --home "$top_home" >/dev/null 2>&1 &
PASTORO_PID=$!
E2E_PIDS+=("$PASTORO_PID")
win=$(window_of "$PASTORO_PID") || fail "no main window staying on top"
sleep 0.5
xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the main window is not on top"
above_main() {  # above_main TITLE: the accessory is stacked above the main window
  local acc stacking
  acc=$(xdotool search --all --onlyvisible --pid "$PASTORO_PID" --name "^$1\$" | head -n1)
  [ -n "$acc" ] || return 1
  stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ',' | tr ' ' '\n' |
             while read -r id; do printf '%d\n' "$id"; done)
  [ "$(grep -n -x "$acc" <<<"$stacking" | cut -d: -f1)" -gt "$(grep -n -x "$win" <<<"$stacking" | cut -d: -f1)" ]
}
menu o d
above_main 'Calendar Date Selection' || fail "the calendar opened behind the main window"
menu o c
above_main 'Pastoro 2.10 Drag n drop Calculator' || fail "the calculator opened behind the main window"
rm -rf "$top_home"
pass "accessories open above a main window that stays on top"

# Started with LANG=de_DE.UTF-8 (no generated system locale needed), the program speaks German
# in one voice: the menus answer their German access keys, the calendar's title, month buttons
# and month names are German, no English month button is left, and the command line's messages
# are German too.
PASTORO=$1
source "$(dirname "$0")/../../scripts/e2e/lib.sh"
export LANG=de_DE.UTF-8 LANGUAGE= LC_ALL=

count_titled() { xdotool search --all --onlyvisible --pid "$PASTORO_PID" --name "^$1\$" 2>/dev/null | wc -l; }
# calculations_title KEYS...: the title of the calendar's Calculations box ("Mai 25, 2026"),
# opened by the keys given and closed again; the focus then returns to its button.
calculations_title() {
  xdotool key "$@"
  local title end=$((SECONDS + 10))
  # The box is up once another window than the calendar is active.
  while title=$(active_title)
    [ -z "$title" ] || [ "$title" = 'Datum im Kalender wählen' ]; do
    [ $SECONDS -le $end ] || break
    sleep 0.05
  done
  xdotool key Return
  until_active 'Datum im Kalender wählen' || fail "the calculations box did not close"
  echo "$title"
}

start_pastoro
win=$(window_of "$PASTORO_PID") || fail "no main window"
wait_title "$win" "Pastoro 2.10" || fail "title"

# Optionen > Kalender: in English Alt+O K would be Keep history.
menu_key "$win" o k
for _ in $(seq 1 100); do
  [ "$(count_titled 'Datum im Kalender w.*hlen')" -eq 0 ] || break
  sleep 0.1
done
# (xdotool's patterns are not UTF-8 aware: the a umlaut is matched by a dot.)
[ "$(count_titled 'Datum im Kalender w.*hlen')" -eq 1 ] || fail "Alt+O K did not open the German calendar"
pass "the main window's menus are German"

cal=$(xdotool search --all --onlyvisible --pid "$PASTORO_PID" --name '^Datum im Kalender w.*hlen$' | head -n1)
xdotool windowactivate --sync "$cal" >/dev/null 2>&1 || true
until_active 'Datum im Kalender wählen' || fail "the calendar is not active"
xdotool key --clearmodifiers alt+i  # "Ma&i": English has "Ma&y"
sleep 0.3
# The grid has the focus at the start: Tab goes to the year, the special days, the lunar
# phases, then the calculations.
title=$(calculations_title Tab Tab Tab Tab space)
case "$title" in
  "Mai "*) pass "the month button Mai and the German month names ($title)" ;;
  *) fail "after Alt+I the calculations are titled '$title', not in May" ;;
esac
# The keys differ from English only there: away from May, Alt+Y would move an English "Ma&y".
xdotool key --clearmodifiers alt+d
sleep 0.3
xdotool key --clearmodifiers alt+y
sleep 0.3
title=$(calculations_title space)
case "$title" in
  "Dezember "*) pass "no English month button answers" ;;
  *) fail "Alt+Y moved the calendar to '$title'" ;;
esac

message=$("$PASTORO" --home "$(mktemp -d)" --show 2>&1 >/dev/null || true)
case "$message" in
  *"läuft keine Kopie von Pastoro"*) pass "the command line's message is German" ;;
  *) fail "the command line said '$message'" ;;
esac

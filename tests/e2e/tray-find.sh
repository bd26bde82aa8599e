# The tray icon under an XEmbed tray (trayer): its menu puts an old clip back on the clipboard,
# a left click restores the window; then Find by keyboard brings a far buffer into view, and
# the menu opens the pop-up history.
PASTORO=$1
source "$(dirname "$0")/../../scripts/e2e/lib.sh"

command -v trayer >/dev/null || { echo "skip: trayer is not installed"; exit 77; }
trayer --edge top --align left --widthtype pixel --width 64 --heighttype pixel --height 32 \
  --SetDockType true --expand false >/dev/null 2>&1 &
E2E_PIDS+=("$!")
for _ in $(seq 1 100); do
  xdotool search --class trayer >/dev/null 2>&1 && break
  sleep 0.05
done
start_pastoro
win=$(window_of "$PASTORO_PID") || fail "no main window"
sleep 1.2
minimise_now "$win"
for i in 1 2 3 4 5 6; do
  copy_settled "clip $i, number$i"
  wait_title "$win" "Clips:  $i" 5 || fail "clip $i was not captured"
done

# The icon is a window named "pastoro" embedded in trayer's panel.
icon=""
for _ in $(seq 1 100); do
  for panel in $(xdotool search --class trayer 2>/dev/null); do
    icon=$(xwininfo -id "$panel" -tree 2>/dev/null | awk '$2 == "\"pastoro\":" {print $1; exit}')
    [ -n "$icon" ] && break 2
  done
  sleep 0.05
done
[ -n "$icon" ] || fail "the tray holds no icon"
eval "$(xdotool getwindowgeometry --shell "$icon")"
ix=$((X + WIDTH / 2))
iy=$((Y + HEIGHT / 2))
pass "the tray icon is there"

# Right click: the menu; its second line (access key 1) is buffer 1, the clip before the last.
xdotool mousemove "$ix" "$iy" click 3
sleep 0.8
xdotool key 1
for _ in $(seq 1 100); do
  [ "$(xclip -selection clipboard -o 2>/dev/null || true)" = "clip 5, number5" ] && break
  sleep 0.05
done
[ "$(xclip -selection clipboard -o)" = "clip 5, number5" ] || fail "the menu's second clip is not on the clipboard"
pass "the tray menu's second line puts buffer 1 on the clipboard"
# Brought back while minimised, it moves to buffer 0: no duplicate and no new clip.
sleep 1
[ "$(xdotool getwindowname "$win")" = "Clips:  6" ] || fail "the clip brought back was counted: $(xdotool getwindowname "$win")"
[ "$("$PASTORO" --home "$E2E_HOME" --read 0)" = "clip 5, number5" ] || fail "buffer 0 is not the clip brought back"
[ "$("$PASTORO" --home "$E2E_HOME" --read 1)" = "clip 6, number6" ] || fail "buffer 1 is not the clip before it"
[ "$("$PASTORO" --home "$E2E_HOME" --read 2)" = "clip 4, number4" ] || fail "the clip brought back is still in buffer 2"
pass "the clip brought back moves to buffer 0, counted once"

# Left click restores the window.
xdotool mousemove "$ix" "$iy" click 1
until_state "$win" Normal || fail "a left click on the icon did not restore the window"
pass "a left click on the icon restores the window"
xdotool windowactivate --sync "$win" 2>/dev/null || true
sleep 0.5

# Find: buffer 5 holds clip 1 (buffers 0 to 2 are on show). Its whole text is copied from the
# focused box, which only a box showing buffer 5 can hold.
xdotool key ctrl+f
sleep 0.8
xdotool type --delay 20 "NUMBER1"
xdotool key Return
sleep 0.8
xdotool key ctrl+c
sleep 0.3
[ "$(xclip -selection clipboard -o)" = "number1" ] || fail "Find did not select the match: $(xclip -selection clipboard -o)"
xdotool key ctrl+a ctrl+c
sleep 0.3
[ "$(xclip -selection clipboard -o)" = "clip 1, number1" ] || fail "Find did not bring buffer 5 into view"
pass "Find by keyboard brings the matching buffer into view with the match selected"

xdotool key F3
sleep 0.5
xdotool key ctrl+c
sleep 0.3
[ "$(xclip -selection clipboard -o)" = "number1" ] || fail "Find next did not wrap back to the one match"
pass "Find next wraps back to the only match"

# The menu's first line, Search... (its access key S), opens the pop-up history; Escape closes
# it.
xdotool mousemove "$ix" "$iy" click 3
sleep 0.8
xdotool key s
popup_of "$PASTORO_PID" >/dev/null || fail "Search... did not open the pop-up"
xdotool key Escape
sleep 0.5
xdotool search --onlyvisible --name "Pastoro: choose a clip" >/dev/null 2>&1 && fail "Escape left the pop-up open"
pass "the tray menu's Search... opens the pop-up, Escape closes it"

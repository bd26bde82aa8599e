# Pointer helpers for the main window: points given in the design's twips (8730 x 6105 client
# area below the menu bar) are scaled to the window's present size. Source after lib.sh.

# measure_window WIN: sets WIN_X, WIN_Y, WIN_W, WIN_H (xwininfo gives the window's own corner;
# xdotool's is off by the frame under openbox).
measure_window() {
  local info
  info=$(xwininfo -id "$1")
  WIN_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  WIN_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  WIN_W=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  WIN_H=$(awk '/^ *Height:/ {print $2}' <<<"$info")
}

# About one menu bar: a label strip is ~30 px high, so a few pixels either way still hit.
MENU_BAR=20

# at LEFT TOP: the screen position of a design point.
at() {
  local client=$((WIN_H - MENU_BAR))
  echo "$((WIN_X + $1 * WIN_W / 8730)) $((WIN_Y + MENU_BAR + $2 * client / 6105))"
}

# Centres of a row's labels and box, in twips.
strip_top() { echo $((1920 * $1 + 127)); }
box_middle() { echo $((1920 * $1 + 1100)); }
SELECT_ALL_X=$((3840 + 607))
SAVE_X=$((5100 + 397))
COPY_X=$((1920 + 487))
BOX_X=4000

click_at() {
  # shellcheck disable=SC2046
  xdotool mousemove --sync $(at "$1" "$2") click 1
  sleep 0.3
}

# wait_file PATH: waits up to 5 s for a non-empty file.
wait_file() {
  for _ in $(seq 1 100); do
    [ -s "$1" ] && return 0
    sleep 0.05
  done
  return 1
}

#!/usr/bin/env bash
# Click into the top box, click "Select all" and then "Save" in its strip: pastoro.00 in the
# program's directory holds buffer 0 (the clipboard's text at start) and one CR LF.
# Usage: save-label.sh PASTORO
PASTORO=$1
# shellcheck source=../../scripts/e2e/lib.sh
source "$(dirname "$0")/../../scripts/e2e/lib.sh"

text="Pastoro end-to-end: saved from buffer 0"
copy "$text"
for _ in $(seq 1 100); do
  [ "$(xclip -selection clipboard -o 2>/dev/null || true)" = "$text" ] && break
  sleep 0.05
done

start_pastoro
win=$(window_of "$PASTORO_PID") || fail "no main window"
xdotool windowactivate --sync "$win" 2>/dev/null || true
sleep 0.5

# Positions from the design layout: 8730 x 6105 twips of client area below the menu bar.
# xwininfo gives the window's own corner (xdotool's is off by the frame under openbox).
info=$(xwininfo -id "$win")
X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
WIDTH=$(awk '/^ *Width:/ {print $2}' <<<"$info")
HEIGHT=$(awk '/^ *Height:/ {print $2}' <<<"$info")
menu=20  # about one menu bar; the label strip is ~30 px high, so a few pixels either way still hit
client=$((HEIGHT - menu))
at() {  # at LEFT_TWIPS TOP_TWIPS: screen position of a design point
  echo "$((X + $1 * WIDTH / 8730)) $((Y + menu + $2 * client / 6105))"
}
click_at() {
  # shellcheck disable=SC2046
  xdotool mousemove --sync $(at "$1" "$2") click 1
  sleep 0.3
}

click_at 4000 1000        # the top box
click_at $((3840 + 607)) 127  # its "Select all"
click_at $((5100 + 397)) 127  # its "Save"

saved="$E2E_HOME/pastoro.00"
for _ in $(seq 1 100); do
  [ -s "$saved" ] && break
  sleep 0.05
done
[ -f "$saved" ] || fail "pastoro.00 was not written"
printf '%s\r\n' "$text" | cmp -s - "$saved" ||
  fail "pastoro.00 holds $(od -c "$saved" | head -5)"
pass "Save wrote buffer 0 and a CR LF to pastoro.00"

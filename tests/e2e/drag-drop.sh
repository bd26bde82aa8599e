#!/usr/bin/env bash
# Drag the selection of the top box with the right button onto the bottom box and onto the
# top box itself; then save the bottom box: it holds the text once, the top box is unchanged.
# Usage: drag-drop.sh PASTORO
PASTORO=$1
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
# shellcheck source=design-points.sh
source "$here/design-points.sh"

text="dragged from buffer 0"
copy_settled "$text"
start_activated
win=$WIN
measure_window "$win"

# right_drag FROM_ROW TO_ROW: a right-button drag between two boxes.
right_drag() {
  local from to y
  from=$(box_middle "$1")
  to=$(box_middle "$2")
  # shellcheck disable=SC2046
  xdotool mousemove --sync $(at $BOX_X "$from") mousedown 3
  sleep 0.3
  for step in 1 2 3 4; do
    y=$((from + (to - from) * step / 4 + 40 * step))  # distinct points: --sync waits for motion
    # shellcheck disable=SC2046
    xdotool mousemove --sync $(at $BOX_X "$y")
    sleep 0.1
  done
  # shellcheck disable=SC2046
  xdotool mousemove --sync $(at $BOX_X "$to")
  sleep 0.2
  xdotool mouseup 3
  sleep 0.4
}

click_at $BOX_X "$(box_middle 0)"
click_at $SELECT_ALL_X "$(strip_top 0)"
right_drag 0 2
right_drag 0 0  # refused: "Not to same buffer!"

# Buffer 0 is still the text alone.
click_at $SAVE_X "$(strip_top 0)"
wait_file "$E2E_HOME/pastoro.00" || fail "pastoro.00 was not written"
printf '%s\r\n' "$text" | cmp -s - "$E2E_HOME/pastoro.00" ||
  fail "pastoro.00 holds $(od -c "$E2E_HOME/pastoro.00" | head -5)"

click_at $BOX_X "$(box_middle 2)"
click_at $SELECT_ALL_X "$(strip_top 2)"
click_at $SAVE_X "$(strip_top 2)"
wait_file "$E2E_HOME/pastoro.02" || fail "pastoro.02 was not written: the drop did not arrive"
printf '%s\r\n' "$text" | cmp -s - "$E2E_HOME/pastoro.02" ||
  fail "pastoro.02 holds $(od -c "$E2E_HOME/pastoro.02" | head -5)"
pass "the right-button drag appended to the bottom box and not to its own"

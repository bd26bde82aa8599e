#!/usr/bin/env bash
# Click into the top box, click "Select all" and then "Save" in its strip: pastoro.00 in the
# program's directory holds buffer 0 (the clipboard's text at start) and one CR LF.
# Usage: save-label.sh PASTORO
PASTORO=$1
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
# shellcheck source=design-points.sh
source "$here/design-points.sh"

text="Pastoro end-to-end: saved from buffer 0"
copy_settled "$text"
start_activated
win=$WIN
measure_window "$win"

click_at $BOX_X "$(box_middle 0)"
click_at $SELECT_ALL_X "$(strip_top 0)"
click_at $SAVE_X "$(strip_top 0)"

saved="$E2E_HOME/pastoro.00"
wait_file "$saved" || fail "pastoro.00 was not written"
printf '%s\r\n' "$text" | cmp -s - "$saved" ||
  fail "pastoro.00 holds $(od -c "$saved" | head -5)"
pass "Save wrote buffer 0 and a CR LF to pastoro.00"

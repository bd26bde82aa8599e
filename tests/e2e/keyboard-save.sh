#!/usr/bin/env bash
# With the keyboard alone: Tab to the middle box, select all, Ctrl+S writes buffer 1 to
# pastoro.01; back in the top box, Alt+F S (File, Save buffer) writes buffer 0 to pastoro.00.
# Usage: keyboard-save.sh PASTORO
PASTORO=$1
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
# shellcheck source=design-points.sh
source "$here/design-points.sh"

start_with_clips "older clip" "newer clip"
win=$WIN

# The focus starts in the top box (buffer 0); Tab moves it to the middle one (buffer 1).
xdotool key --clearmodifiers Tab
xdotool key --clearmodifiers ctrl+a
xdotool key --clearmodifiers ctrl+s
wait_file "$E2E_HOME/pastoro.01" || fail "Ctrl+S did not write pastoro.01"
printf 'older clip\r\n' | cmp -s - "$E2E_HOME/pastoro.01" ||
  fail "pastoro.01 holds $(od -c "$E2E_HOME/pastoro.01" | head -5)"
pass "Ctrl+S wrote the middle box's selection to pastoro.01"

xdotool key --clearmodifiers shift+Tab
xdotool key --clearmodifiers ctrl+a
menu_key "$win" f s
wait_file "$E2E_HOME/pastoro.00" || fail "File, Save buffer did not write pastoro.00"
printf 'newer clip\r\n' | cmp -s - "$E2E_HOME/pastoro.00" ||
  fail "pastoro.00 holds $(od -c "$E2E_HOME/pastoro.00" | head -5)"
pass "Alt+F, S wrote the top box's selection to pastoro.00"

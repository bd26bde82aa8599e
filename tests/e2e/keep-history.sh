#!/usr/bin/env bash
# Keep history with the real program. Off (the default): captures and File Exit never write a
# history file into the folder. Checked in the Options menu: stored in Pastoro.fil at once and
# Pastoro.his written; three captures survive kill -9 and come back in order, the rows show
# them and the count goes on from 3; a text copied while Pastoro was not running becomes
# buffer 0 at the next start and is counted; unchecking deletes Pastoro.his at once.
# Usage: keep-history.sh PASTORO HISTORY_CHECK
PASTORO=$1
CHECK=$2
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
# shellcheck source=design-points.sh
source "$here/design-points.sh"

history_names() { find "$E2E_HOME" -maxdepth 1 -name 'Pastoro.his*' -printf '%f\n'; }
element() { sed -n "$(($1 + 2))p" "$E2E_HOME/Pastoro.fil" | tr -d '\r'; }

# wait_history LINE...: waits up to 10 s until the history file reads whole and holds every
# LINE (the check tool's lines: "intact count=C", "N LENGTH FIRSTLINE").
wait_history() {
  local end=$((SECONDS + 10)) out line missing
  while :; do
    out=$("$CHECK" "$E2E_HOME" || true)
    missing=""
    for line in "$@"; do
      grep -qxF -- "$line" <<<"$out" || missing=$line
    done
    [ -z "$missing" ] && return 0
    [ $SECONDS -le $end ] || { echo "history reads: $(head -5 <<<"$out")" >&2; return 1; }
    sleep 0.1
  done
}

# capture_series FIRST TEXT...: copies each text while minimised; the title counts from FIRST.
capture_series() {
  local n=$1 text
  shift
  for text in "$@"; do
    copy "$text"
    wait_title "$win" "Clips:  $n" 5 || fail "'$text' was not captured"
    n=$((n + 1))
  done
}

menu_key() {
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  sleep 0.3
  xdotool key --clearmodifiers "alt+$1"
  sleep 0.3
  xdotool key "$2"
  sleep 0.3
}

file_exit() {
  restore "$win"
  menu_key f e
  wait_gone "$PASTORO_PID" 10 || fail "File Exit did not end the program"
}

start_window() {
  start_pastoro
  win=$(window_of "$PASTORO_PID") || fail "no main window"
  wait_title "$win" "$1" 5 || fail "title at start"
  sleep 1.2
}

# saved_row ROW: the text of the buffer in ROW, through its Select all and Save labels.
saved_row() {
  local file
  file="$E2E_HOME/pastoro.0$1"
  rm -f "$file"
  click_at $BOX_X "$(box_middle "$1")"
  click_at $SELECT_ALL_X "$(strip_top "$1")"
  click_at $SAVE_X "$(strip_top "$1")"
  wait_file "$file" || fail "row $1 was not saved"
  tr -d '\r' <"$file"
}

# Off: nothing is ever written.
copy_settled "before start"
start_window "Pastoro 2.10"
minimise_now "$win"
n=1
for text in "off one" "off two" "off three"; do
  capture_series $n "$text"
  n=$((n + 1))
  [ -z "$(history_names)" ] || fail "a history file was written with the option off: $(history_names)"
done
file_exit
[ -z "$(history_names)" ] || fail "File Exit wrote a history file with the option off"
pass "with Keep history off no history file is written"

# Checked in the menu: stored at once and kept from then on.
start_window "Pastoro 2.10"
menu_key o k
[ "$(element 20)" = "1" ] || fail "element 20 is '$(element 20)' right after checking Keep history"
wait_history "intact count=0" "0 9 off three" || fail "checking the option did not write the history"
minimise_now "$win"
capture_series 1 "first kept" "second kept" "third kept"
wait_history "intact count=3" "0 10 third kept" "1 11 second kept" "2 10 first kept" "3 9 off three" ||
  fail "the three captures were not written"
kill -9 "$PASTORO_PID"
wait_gone "$PASTORO_PID" 5
pass "Keep history is stored at once and the captures are written as they come"

# Back after kill -9, in order, and the count goes on.
start_window "Pastoro 2.10"
measure_window "$win"
for row in 0 1 2; do
  want=("third kept" "second kept" "first kept")
  got=$(saved_row $row)
  [ "$got" = "${want[$row]}" ] || fail "row $row shows '$got', wanted '${want[$row]}'"
done
minimise_now "$win"
capture_series 4 "fourth kept"
wait_history "intact count=4" "0 11 fourth kept" "1 10 third kept" || fail "the fourth was not written"
pass "after kill -9 the three are back in order and the count goes on from 3"

# Copied while Pastoro was not running: buffer 0 at the next start, counted as a capture.
kill -9 "$PASTORO_PID"
wait_gone "$PASTORO_PID" 5
copy_settled "copied while away"
start_window "Clips:  5"
wait_history "intact count=5" "0 17 copied while away" "1 11 fourth kept" "4 10 first kept" ||
  fail "the text copied while away did not move the kept history down"
pass "a text copied while Pastoro was not running moves the kept history down once"

# Unchecking deletes the file at once, and nothing is written after.
menu_key o k
[ -z "$(history_names)" ] || fail "unchecking left $(history_names)"
[ "$(element 20)" = "0" ] || fail "element 20 is '$(element 20)' right after unchecking"
minimise_now "$win"
capture_series 6 "after unchecking"
sleep 1.5
file_exit
[ -z "$(history_names)" ] || fail "a history file came back after unchecking: $(history_names)"
pass "unchecking Keep history deletes Pastoro.his at once"

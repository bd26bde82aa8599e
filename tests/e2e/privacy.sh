#!/usr/bin/env bash
# A text that a password manager marks as secret is never captured, neither at start nor while
# minimised: buffer 0 and the history stay as they were. Nothing copied reaches the program's
# output or any file but the buffers the user saves.
# Usage: privacy.sh PASTORO CLIP_OFFER
PASTORO=$1
OFFER=$2
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
# shellcheck source=design-points.sh
source "$here/design-points.sh"

# offer [--secret] TEXT: another program owns the clipboard with TEXT until it is replaced.
offer() {
  local out
  out=$(mktemp -p "$E2E_HOME" offer.XXXXXX)
  "$OFFER" "$@" 60 >"$out" 2>&1 &
  E2E_PIDS+=("$!")
  for _ in $(seq 1 100); do
    grep -q '^ready$' "$out" && return 0
    sleep 0.05
  done
  fail "the clipboard helper did not take the clipboard: $(cat "$out")"
}

secret1="S3cret-at-start-$RANDOM"
secret2="S3cret-while-minimised-$RANDOM"
plain="offered plainly"
after="copied after the secret"

offer --secret "$secret1"
start_pastoro
win=$(window_of "$PASTORO_PID") || fail "no main window"
wait_title "$win" "Pastoro 2.10" || fail "title"
sleep 1.2
minimise "$win"
sleep 1
[ "$(title_of "$win")" = "Pastoro 2.10" ] || fail "the secret on the clipboard at start was captured"

offer "$plain"
wait_title "$win" "Clips:  1" 3 || fail "a plain text from the helper was not captured"
pass "the helper's plain text is captured"

offer --secret "$secret2"
sleep 1.5
[ "$(title_of "$win")" = "Clips:  1" ] || fail "a secret was captured while minimised"
copy "$after"
wait_title "$win" "Clips:  2" 3 || fail "the copy after the secret was not captured"
pass "a secret is not captured while minimised"

# Buffers 0 and 1 as the boxes show them, saved from their strips.
restore "$win"
xdotool windowactivate --sync "$win" 2>/dev/null || true
sleep 0.5
measure_window "$win"
for row in 0 1; do
  click_at $BOX_X "$(box_middle $row)"
  click_at $SELECT_ALL_X "$(strip_top $row)"
  click_at $SAVE_X "$(strip_top $row)"
  wait_file "$E2E_HOME/pastoro.0$row" || fail "pastoro.0$row was not written"
done
printf '%s\r\n' "$after" | cmp -s - "$E2E_HOME/pastoro.00" ||
  fail "buffer 0 holds $(od -c "$E2E_HOME/pastoro.00" | head -3)"
printf '%s\r\n' "$plain" | cmp -s - "$E2E_HOME/pastoro.01" ||
  fail "buffer 1 holds $(od -c "$E2E_HOME/pastoro.01" | head -3)"
# Buffer 2 is the empty text read at start instead of the secret: nothing to save.
click_at $BOX_X "$(box_middle 2)"
click_at $SELECT_ALL_X "$(strip_top 2)"
click_at $SAVE_X "$(strip_top 2)"
sleep 0.5
[ -s "$E2E_HOME/pastoro.02" ] && fail "buffer 2 holds $(od -c "$E2E_HOME/pastoro.02" | head -3)"
pass "buffer 0 and the history hold only what was not secret"

xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key e
wait_gone "$PASTORO_PID" 10 || fail "File Exit did not end the program"

for text in "$secret1" "$secret2" "$plain" "$after"; do
  grep -qF -- "$text" "$E2E_HOME/stdout.log" "$E2E_HOME/stderr.log" &&
    fail "'$text' reached the program's output"
done
for text in "$secret1" "$secret2"; do
  found=$(grep -rlF --exclude='offer.*' -- "$text" "$E2E_HOME" || true)
  [ -z "$found" ] || fail "the secret '$text' was written to $found"
done
pass "nothing copied reached stdout or stderr, no secret reached a file"

#!/usr/bin/env bash
# A buffer too large for its box shows only its beginning ("Part:"), yet Select all and then
# Copy or Save in its strip take the whole buffer: 10,000,000 characters on one line read back
# whole with xclip, and written whole to pastoro.00.
# Usage: part-copy.sh PASTORO
PASTORO=$1
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
# shellcheck source=design-points.sh
source "$here/design-points.sh"

big=$E2E_HOME/big.txt
head -c 10000000 /dev/zero | tr '\0' 'p' >"$big"
xclip -selection clipboard -i <"$big"
start_activated
win=$WIN
measure_window "$win"
for _ in $(seq 1 100); do
  [ "$("$PASTORO" --home "$E2E_HOME" --read 0 | wc -c)" = 10000000 ] && break
  sleep 0.1
done

click_at $BOX_X "$(box_middle 0)"
click_at $SELECT_ALL_X "$(strip_top 0)"
copy_settled "something else"
click_at $COPY_X "$(strip_top 0)"
for _ in $(seq 1 100); do
  [ "$(xclip -selection clipboard -o 2>/dev/null | wc -c)" = 10000000 ] && break
  sleep 0.1
done
cmp -s "$big" <(xclip -selection clipboard -o) ||
  fail "Copy gave $(xclip -selection clipboard -o | wc -c) characters, not the whole buffer"
pass "Select all and Copy on a part row copy all 10,000,000 characters"

click_at $SAVE_X "$(strip_top 0)"
saved="$E2E_HOME/pastoro.00"
wait_file "$saved" || fail "pastoro.00 was not written"
for _ in $(seq 1 100); do
  [ "$(stat -c %s "$saved")" = 10000002 ] && break
  sleep 0.1
done
cmp -s <(cat "$big"; printf '\r\n') "$saved" || fail "pastoro.00 holds $(stat -c %s "$saved") bytes"
pass "Save on a part row writes the whole buffer"

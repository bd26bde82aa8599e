#!/usr/bin/env bash
# Soak: SOAK_CHANGES clipboard changes (default 1000; bench/soak.sh runs 5000) from xclip
# while minimised, with annotation on. The title counts 1..17 and starts again, the 17th
# capture restores the window (it is minimised again each time), the program never stops, and
# its memory stays flat: the resident size after the run may exceed the one after the first
# 100 captures by SOAK_RSS_SLACK_KB at most (default 4096; not compared under
# AddressSanitizer, whose leak check at exit counts instead). Prints both sizes and the time.
# Usage: soak.sh PASTORO
PASTORO=$1
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
# shellcheck source=design-points.sh
source "$here/design-points.sh"

changes=${SOAK_CHANGES:-1000}
slack=${SOAK_RSS_SLACK_KB:-4096}
[ "$changes" -ge 100 ] || fail "SOAK_CHANGES must be at least 100"

# Annotation on: element 17, the 18th line after ".main".
{
  printf '.main\r\n'
  for element in $(seq 0 30); do
    [ "$element" -eq 17 ] && printf '1\r\n' || printf '\r\n'
  done
} >"$E2E_HOME/Pastoro.fil"

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }

# until_title WIN TEXT: like wait_title, polling faster.
until_title() {
  local end=$((SECONDS + 10))
  while [ "$(xdotool getwindowname "$1" 2>/dev/null)" != "$2" ]; do
    [ $SECONDS -le $end ] || return 1
    sleep 0.005
  done
}

start_pastoro
win=$(window_of "$PASTORO_PID") || fail "no main window"
wait_title "$win" "Pastoro 2.10" || fail "title"
sleep 1.2
minimise_now "$win"

started=$SECONDS
restores=0
for i in $(seq 1 "$changes"); do
  copy "soak change $i"
  n=$(((i - 1) % 17 + 1))
  until_title "$win" "Clips:  $n" ||
    fail "change $i: title '$(title_of "$win")', wanted 'Clips:  $n'"
  if [ "$n" -eq 17 ]; then
    until_state "$win" Normal || fail "change $i: the 17th capture did not restore the window"
    restores=$((restores + 1))
    minimise_now "$win"
  fi
  kill -0 "$PASTORO_PID" 2>/dev/null || fail "the program stopped after change $i"
  [ "$i" -eq 100 ] && rss100=$(rss_kb "$PASTORO_PID")
done
elapsed=$((SECONDS - started))
rss_end=$(rss_kb "$PASTORO_PID")
echo "soak: $changes changes, $restores restores in ${elapsed} s;" \
  "RSS after 100 captures ${rss100} kB, after $changes ${rss_end} kB"
[ "$restores" -eq $((changes / 17)) ] || fail "$restores restores for $changes changes"
pass "the title counted every change through $restores restarts"
if sanitized "$PASTORO"; then
  # AddressSanitizer keeps freed memory in quarantine: its leak check at exit stands in.
  echo "soak: resident size not compared under AddressSanitizer"
else
  [ "$rss_end" -le $((rss100 + slack)) ] ||
    fail "resident size grew from ${rss100} kB to ${rss_end} kB"
  pass "resident size stayed within ${slack} kB"
fi

# The newest history entry carries its date-time line.
restore "$win"
xdotool windowactivate --sync "$win" 2>/dev/null || true
sleep 0.5
measure_window "$win"
click_at $BOX_X "$(box_middle 1)"
click_at $SELECT_ALL_X "$(strip_top 1)"
click_at $SAVE_X "$(strip_top 1)"
wait_file "$E2E_HOME/pastoro.01" || fail "pastoro.01 was not written"
saved=$(od -An -c "$E2E_HOME/pastoro.01" | tr -s ' \n' ' ')
stamp=$(head -n1 "$E2E_HOME/pastoro.01" | tr -d '\r')
[[ "$stamp" =~ ^[0-9]{2}-[0-9]{2}-[0-9]{4}\ [0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] &&
  printf '%s\r\nsoak change %s\r\n' "$stamp" "$((changes - 1))" | cmp -s - "$E2E_HOME/pastoro.01" ||
  fail "buffer 1 holds $saved"
pass "buffer 1 holds the previous change under its date-time line"

xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key e
wait_gone "$PASTORO_PID" 30 || fail "File Exit did not end the program"
status=0
wait "$PASTORO_PID" || status=$?
[ "$status" -eq 0 ] || fail "the program exited with $status: $(tail -20 "$E2E_HOME/stderr.log")"
pass "File Exit ends the program cleanly"

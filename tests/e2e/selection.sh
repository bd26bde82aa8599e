# The X11 selection (PRIMARY) as a source: captured once while minimised when Capture selection
# is checked, never when it is not.
PASTORO=$1
source "$(dirname "$0")/../../scripts/e2e/lib.sh"

select_text() { printf '%s' "$1" | xclip -selection primary -i; }

run_with() {
  local option=$1
  rm -f "$E2E_HOME/Pastoro.fil"
  { printf '.main\r\n'; for i in $(seq 0 30); do
      if [ "$i" -eq 22 ]; then printf '%s\r\n' "$option"; else printf '\r\n'; fi; done; } \
    >"$E2E_HOME/Pastoro.fil"
  copy_settled "on the clipboard"
  start_pastoro
  win=$(window_of "$PASTORO_PID") || fail "no main window"
  sleep 1.2
  minimise_now "$win"
}

run_with 1
select_text "selected words"
wait_title "$win" "Clips:  1" 5 || fail "the selection was not captured"
[ "$("$PASTORO" --home "$E2E_HOME" --read 0)" = "selected words" ] || fail "buffer 0 is not the selection"
copy_settled "selected words"
sleep 1.5
[ "$(title_of "$win")" = "Clips:  1" ] || fail "the selection was captured again from the clipboard"
pass "with Capture selection on, a selection is captured once"
"$PASTORO" --home "$E2E_HOME" --quit >/dev/null 2>&1 || true
wait_gone "$PASTORO_PID" || fail "did not quit"

run_with 0
select_text "not for pastoro"
sleep 1.5
[ "$(title_of "$win")" = "Pastoro 2.10" ] || fail "the selection was captured with the option off"
pass "with Capture selection off, a selection is not captured"

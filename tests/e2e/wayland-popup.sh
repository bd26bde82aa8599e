#!/usr/bin/env bash
# The pop-up history on a Wayland desktop (headless sway with XWayland): three texts copied in
# a native program (wl-copy) while Pastoro is inactive, `pastoro --popup`, a letter typed,
# Return: the chosen text is on the compositor's clipboard (wl-paste) and in buffer 0, listed
# once and not counted as a new clip. Escape closes the pop-up and leaves the clipboard alone.
# The keys come from wtype's virtual keyboard, kept a moment before and after them: an XWayland
# client reads a new keyboard's keymap only once it is there, and a key typed before that, or
# a keyboard gone before it was read, is lost.
# Usage: wayland-popup.sh PASTORO   (under scripts/e2e/with-sway)
PASTORO=$1
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
# shellcheck source=../../scripts/e2e/sway.sh
source "$here/../../scripts/e2e/sway.sh"
command -v wl-copy >/dev/null || { echo "wl-clipboard is not installed; skipped"; exit 77; }
command -v wtype >/dev/null || { echo "wtype is not installed; skipped"; exit 77; }
wl-copy() { command wl-copy "$@" >/dev/null 2>&1; }
type_keys() { wtype -s 300 "$@" -s 300; }

# clipboard_is TEXT: waits up to 5 s until wl-paste reads TEXT.
clipboard_is() {
  for _ in $(seq 1 50); do
    [ "$(timeout 5 wl-paste --no-newline 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

start_inactive "$E2E_HOME" 2
n=0
for clip in "apple pie" "banana split" "cherry tart"; do
  wl-copy "$clip"
  n=$((n + 1))
  wait_sway_title "Clips:  $n" 5 || fail "'$clip' was not captured"
done
pass "three copies of a native program captured while inactive"

"$PASTORO" --home "$E2E_HOME" --popup || fail "--popup failed"
popup_of "$PASTORO_PID" >/dev/null || fail "--popup did not open the pop-up"
# "b" is only in "banana split" (buffer 1).
type_keys b -s 500 -k Return
popup_gone "$PASTORO_PID" || fail "the pop-up stayed open after Return"
clipboard_is "banana split" || fail "wl-paste reads '$(timeout 5 wl-paste --no-newline)', not the chosen clip"
pass "a letter and Return in the pop-up put the chosen clip on the compositor's clipboard"

expect_brought_to_top "banana split" "cherry tart" "apple pie" "$(sway_title)"

"$PASTORO" --home "$E2E_HOME" --popup || fail "--popup failed the second time"
popup_of "$PASTORO_PID" >/dev/null || fail "--popup did not open the pop-up again"
type_keys a -k Escape
popup_gone "$PASTORO_PID" || fail "Escape did not close the pop-up"
sleep 0.5
clipboard_is "banana split" || fail "Escape changed the clipboard to '$(timeout 5 wl-paste --no-newline)'"
[ "$("$PASTORO" --home "$E2E_HOME" --read 0)" = "banana split" ] || fail "Escape changed buffer 0"
pass "Escape closes the pop-up and leaves the clipboard and the buffers as they were"

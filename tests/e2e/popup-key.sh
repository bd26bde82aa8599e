#!/usr/bin/env bash
# The pop-up's key chosen in the settings file (element 25, Ctrl+Alt+K): pressed over another
# window it opens the pop-up; Ctrl+Alt+V, no longer grabbed, opens nothing.
PASTORO=$1
# shellcheck source=../../scripts/e2e/lib.sh
source "$(dirname "$0")/../../scripts/e2e/lib.sh"

settings_with 25 "Ctrl+Alt+K"
start_pastoro
win=$(window_of "$PASTORO_PID") || fail "no main window"
sleep 1.2
minimise_now "$win"

xdotool key ctrl+alt+k
popup_of "$PASTORO_PID" >/dev/null || fail "Ctrl+Alt+K did not open the pop-up"
pass "the key the settings file names opens the pop-up"
xdotool key Escape
popup_gone "$PASTORO_PID" || fail "Escape did not close the pop-up"

xdotool key ctrl+alt+v
sleep 1.5
xdotool search --all --onlyvisible --pid "$PASTORO_PID" --name "Pastoro: choose a clip" >/dev/null 2>&1 &&
  fail "Ctrl+Alt+V still opens the pop-up"
[ "$(sed -n 27p "$E2E_HOME/Pastoro.fil" | tr -d '\r')" = "Ctrl+Alt+K" ] ||
  fail "the settings file lost the key: $(sed -n 27p "$E2E_HOME/Pastoro.fil")"
pass "Ctrl+Alt+V is not grabbed and opens nothing"

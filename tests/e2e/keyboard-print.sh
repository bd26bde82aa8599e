#!/usr/bin/env bash
# With the keyboard alone, on the real print path: Tab to the middle box, select all, Ctrl+P
# (File, Print buffer) prints buffer 1 through a private CUPS server to a printer of the test.
# Needs root (cupsd); skips (exit 77) without it. Usage: keyboard-print.sh PASTORO
PASTORO=$1
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
# shellcheck source=../../scripts/e2e/cups.sh
source "$here/../../scripts/e2e/cups.sh"
cups_require

work=$(mktemp -d)
chmod 755 "$work"
trap 'cups_cleanup; e2e_cleanup; rm -rf "$work"' EXIT
start_printer "$work" 1
start_cups "$work"
add_default_queue "$work" pastoro_keyboard "$PRINTER_PORT"
export HOME=$work  # no one's own printer options

start_with_clips "older clip to print" "newer clip"
xdotool key --clearmodifiers Tab
xdotool key --clearmodifiers ctrl+a
xdotool key --clearmodifiers ctrl+p
# The printer takes one job and ends; the program's job reaches it within the print bound.
for _ in $(seq 1 400); do
  kill -0 "$PRINTER_PID" 2>/dev/null || break
  sleep 0.05
done
text=$(job_text "$work" 1 | tr -d '\r')
grep -qxF "older clip to print" <<<"$text" ||
  fail "the printed page lacks the middle box's text: $(head -c 500 <<<"$text")"
grep -qF "newer clip" <<<"$text" && fail "the top box was printed too"
kill -0 "$PASTORO_PID" || fail "the program ended"
pass "Ctrl+P printed the middle box's selection through CUPS"

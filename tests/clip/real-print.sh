#!/usr/bin/env bash
# Prints with the real printer code on a private CUPS server whose only queue sends the jobs to
# a socket of this script, and looks for the texts in what arrives, in order; with the server
# stopped, the jobs are given up within the bound while the event loop keeps running.
# Usage: real-print.sh PRINT_TEXT_TOOL
# Needs root (cupsd) and Debian's cups and poppler-utils; skips (exit 77) without them.
set -euo pipefail

tool=$1
# shellcheck source=../../scripts/e2e/cups.sh
source "$(dirname "$0")/../../scripts/e2e/cups.sh"
cups_require

work=$(mktemp -d)
chmod 755 "$work"
trap 'cups_cleanup; rm -rf "$work"' EXIT

start_printer "$work" 3
start_cups "$work"
export HOME=$work QT_QPA_PLATFORM=offscreen

# The tool prints "sent MS", "outcome K NAME MS" per job, "stall MS".
field() { awk -v key="$1" -v n="$2" '$1 == key && (key != "outcome" || $2 == n) {print $NF}' "$3"; }
outcome() { awk -v n="$1" '$1 == "outcome" && $2 == n {print $3}' "$2"; }
# The calls return at once and the event loop never stalls, whatever the print service does.
expect_responsive() {
  local sent stall
  sent=$(field sent 0 "$1"); stall=$(field stall 0 "$1")
  [ -n "$sent" ] && [ "$sent" -lt 100 ] || { echo "FAIL: sending took ${sent:-?} ms" >&2; cat "$1" >&2; exit 1; }
  [ -n "$stall" ] && [ "$stall" -lt 100 ] || { echo "FAIL: the event loop stalled ${stall:-?} ms" >&2; cat "$1" >&2; exit 1; }
}

# Without a queue the job ends as NoQueue.
if "$tool" text "nothing" >"$work/noqueue.out"; then
  echo "FAIL: a job without a queue was accepted" >&2; exit 1
fi
[ "$(outcome 1 "$work/noqueue.out")" = NoQueue ] || {
  echo "FAIL: no queue gave: $(cat "$work/noqueue.out")" >&2; exit 1; }
expect_responsive "$work/noqueue.out"

add_default_queue "$work" pastoro_test "$PRINTER_PORT"

# A print service that does not answer: each job is abandoned after the 10 s bound, the text
# job and the "LPT1" job through lp alike, and the window's loop goes on meanwhile.
kill -STOP "$CUPSD_PID"
"$tool" text "abandoned text" lines "abandoned lines" >"$work/stopped.out" || true
kill -CONT "$CUPSD_PID"
cat "$work/stopped.out"
for k in 1 2; do
  [ "$(outcome $k "$work/stopped.out")" = NoAnswer ] || {
    echo "FAIL: job $k with a stopped print service:" >&2; cat "$work/stopped.out" >&2; exit 1; }
  at=$(field outcome $k "$work/stopped.out")
  [ "$at" -le $((k * 10000 + 1500)) ] || { echo "FAIL: job $k gave up after $at ms" >&2; exit 1; }
done
expect_responsive "$work/stopped.out"

# Jobs sent quickly one after another all arrive, in the order sent.
first="Pastoro prints this selection 4711"
second="and its second line"
third="a second job right after it"
fourth="the calculator tape on LPT1"
"$tool" text "$first"$'\n'"$second" text "$third" lines "$fourth" >"$work/printed.out" || {
  echo "FAIL: a job was refused:" >&2; cat "$work/printed.out" >&2; exit 1; }
cat "$work/printed.out"
expect_responsive "$work/printed.out"

for _ in $(seq 1 600); do
  kill -0 "$PRINTER_PID" 2>/dev/null || break
  sleep 0.05
done
expect_lines() {
  local k=$1; shift
  local text; text=$(job_text "$work" "$k" | tr -d '\r')
  for line in "$@"; do
    grep -qxF "$line" <<<"$text" || {
      echo "FAIL: job $k lacks '$line':" >&2; head -c 2000 <<<"$text" >&2; exit 1; }
  done
}
# Each line of the selection is a line of the page; the abandoned jobs never print.
expect_lines 1 "$first" "$second"
expect_lines 2 "$third"
expect_lines 3 "$fourth"
echo "ok: the jobs reached the queue's device in order, and a silent print service froze nothing"

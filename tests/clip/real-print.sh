#!/usr/bin/env bash
# Prints with the real printer code on a private CUPS server whose only queue sends the jobs to
# a socket of this script, and looks for the texts in what arrives, in order; with the server
# stopped, the jobs are given up within the bound while the event loop keeps running.
# Usage: real-print.sh PRINT_TEXT_TOOL
# Needs root (cupsd) and Debian's cups and poppler-utils; skips (exit 77) without them.
set -euo pipefail

tool=$1
skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "cupsd needs root"
command -v cupsd >/dev/null || [ -x /usr/sbin/cupsd ] || skip "cupsd is not installed"
command -v lpadmin >/dev/null || [ -x /usr/sbin/lpadmin ] || skip "lpadmin is not installed"
command -v pdftotext >/dev/null || skip "pdftotext is not installed"
command -v python3 >/dev/null || skip "python3 is not installed"
PATH=$PATH:/usr/sbin

work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
  for pid in "${pids[@]:-}"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The printer: takes the given number of connections one after another, each kept in
# received.K, and reads slowly, as a real printer does.
cat >"$work/listen.py" <<'PY'
import socket, sys, time
port_file, prefix, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(5)
with open(port_file, "w") as f:
    f.write(str(server.getsockname()[1]))
server.settimeout(120)
for k in range(1, count + 1):
    conn, _ = server.accept()
    conn.settimeout(30)
    with open(f"{prefix}.{k}", "wb") as out:
        while True:
            data = conn.recv(4096)
            if not data:
                break
            out.write(data)
            time.sleep(0.02)
    conn.close()
PY
python3 "$work/listen.py" "$work/port" "$work/received" 3 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$work/port" ] && break; sleep 0.05; done
[ -s "$work/port" ] || { echo "FAIL: the listener did not start" >&2; exit 1; }
port=$(cat "$work/port")

# A CUPS server of its own: its own folders and a local socket, no network port.
mkdir -p "$work"/{spool,cache,state,log,tmp,conf/ppd}
chgrp lp "$work"/{spool,cache,state,tmp} 2>/dev/null || true
chmod 1770 "$work"/spool "$work"/tmp
chmod 0775 "$work"/cache "$work"/state
sock="$work/cups.sock"
cat >"$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/tmp
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
CONF
cat >"$work/conf/cupsd.conf" <<CONF
Listen $sock
LogLevel info
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" &
cupsd_pid=$!
pids+=($cupsd_pid)
export CUPS_SERVER=$sock
for _ in $(seq 1 100); do [ -S "$sock" ] && break; sleep 0.05; done
[ -S "$sock" ] || { echo "FAIL: cupsd did not start" >&2; cat "$work/log/error_log" >&2 || true; exit 1; }

# The client side reads this server's folders only, and no one's own choice of printer.
export CUPS_SERVERROOT=$work/conf HOME=$work QT_QPA_PLATFORM=offscreen
unset PRINTER LPDEST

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

queue=pastoro_test
lpadmin -p "$queue" -E -v "socket://127.0.0.1:$port" -m raw 2>"$work/lpadmin.err" || {
  cat "$work/lpadmin.err" >&2; exit 1; }
lpadmin -d "$queue"

# A print service that does not answer: each job is abandoned after the 10 s bound, the text
# job and the "LPT1" job through lp alike, and the window's loop goes on meanwhile.
kill -STOP "$cupsd_pid"
"$tool" text "abandoned text" lines "abandoned lines" >"$work/stopped.out" || true
kill -CONT "$cupsd_pid"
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
  kill -0 "${pids[0]}" 2>/dev/null || break
  sleep 0.05
done
text_of() {
  [ -s "$work/received.$1" ] || { echo "FAIL: nothing arrived as job $1" >&2; cat "$work/log/error_log" >&2; exit 1; }
  if head -c 5 "$work/received.$1" | grep -q '%PDF'; then
    pdftotext "$work/received.$1" -
  else
    cat "$work/received.$1"
  fi
}
expect_lines() {
  local k=$1; shift
  local text; text=$(text_of "$k" | tr -d '\r')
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

#!/usr/bin/env bash
# Prints a selection with the real printer code on a private CUPS server whose only queue
# sends the job to a socket of this script, and looks for the text in what arrives.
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

# The printer: takes one connection and keeps what it receives.
cat >"$work/listen.py" <<'PY'
import socket, sys
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(1)
with open(sys.argv[1], "w") as f:
    f.write(str(server.getsockname()[1]))
server.settimeout(60)
conn, _ = server.accept()
conn.settimeout(30)
with open(sys.argv[2], "wb") as out:
    while True:
        data = conn.recv(65536)
        if not data:
            break
        out.write(data)
conn.close()
PY
python3 "$work/listen.py" "$work/port" "$work/received" &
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
pids+=($!)
export CUPS_SERVER=$sock
for _ in $(seq 1 100); do [ -S "$sock" ] && break; sleep 0.05; done
[ -S "$sock" ] || { echo "FAIL: cupsd did not start" >&2; cat "$work/log/error_log" >&2 || true; exit 1; }

# The client side reads this server's folders only, and no one's own choice of printer.
export CUPS_SERVERROOT=$work/conf HOME=$work QT_QPA_PLATFORM=offscreen
unset PRINTER LPDEST

# Without a queue the job is refused with a message.
if "$tool" "nothing" 2>"$work/noqueue.err"; then
  echo "FAIL: a job without a queue was accepted" >&2; exit 1
fi
grep -qF "No printer is set up." "$work/noqueue.err" || {
  echo "FAIL: no queue gave: $(cat "$work/noqueue.err")" >&2; exit 1; }

queue=pastoro_test
lpadmin -p "$queue" -E -v "socket://127.0.0.1:$port" -m raw 2>"$work/lpadmin.err" || {
  cat "$work/lpadmin.err" >&2; exit 1; }
lpadmin -d "$queue"

first="Pastoro prints this selection 4711"
second="and its second line"
"$tool" "$first"$'\n'"$second" || { echo "FAIL: the job was refused" >&2; exit 1; }

for _ in $(seq 1 600); do
  kill -0 "${pids[0]}" 2>/dev/null || break
  sleep 0.05
done
[ -s "$work/received" ] || { echo "FAIL: nothing arrived" >&2; cat "$work/log/error_log" >&2; exit 1; }

if head -c 5 "$work/received" | grep -q '%PDF'; then
  pdftotext "$work/received" "$work/received.txt"
else
  cp "$work/received" "$work/received.txt"
fi
# Each line of the selection is a line of the page.
grep -qxF "$first" "$work/received.txt" && grep -qxF "$second" "$work/received.txt" || {
  echo "FAIL: the text is not in what arrived:" >&2; head -c 2000 "$work/received.txt" >&2; exit 1; }
echo "ok: the selection reached the queue's device"

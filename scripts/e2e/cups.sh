# shellcheck shell=bash
# A private CUPS server for the print tests: its own folders and a local socket, no network
# port, and a printer that is a socket of the test, so what a job sends can be read. Source it,
# then call cups_cleanup from the test's EXIT trap. Needs root (cupsd) and Debian's cups and
# poppler-utils; cups_require skips (exit 77) without them.
PATH=$PATH:/usr/sbin
CUPS_PIDS=()

cups_require() {
  local why=""
  [ "$(id -u)" -eq 0 ] || why="cupsd needs root"
  command -v cupsd >/dev/null || why=${why:-"cupsd is not installed"}
  command -v lpadmin >/dev/null || why=${why:-"lpadmin is not installed"}
  command -v pdftotext >/dev/null || why=${why:-"pdftotext is not installed"}
  command -v python3 >/dev/null || why=${why:-"python3 is not installed"}
  [ -z "$why" ] || { echo "SKIP: $why"; exit 77; }
}

# cups_cleanup: stops the server and the printer and waits until they have ended, so that
# their folders can go.
cups_cleanup() {
  for pid in "${CUPS_PIDS[@]:-}"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  for pid in "${CUPS_PIDS[@]:-}"; do
    [ -n "$pid" ] && wait "$pid" 2>/dev/null || true
  done
}

# start_printer WORK COUNT: a printer that takes COUNT connections one after another, each kept
# in WORK/received.K, reading slowly as a real one does; sets PRINTER_PORT and PRINTER_PID.
start_printer() {
  local work=$1 count=$2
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
  python3 "$work/listen.py" "$work/port" "$work/received" "$count" &
  PRINTER_PID=$!
  CUPS_PIDS+=("$PRINTER_PID")
  for _ in $(seq 1 100); do [ -s "$work/port" ] && break; sleep 0.05; done
  [ -s "$work/port" ] || { echo "FAIL: the printer's socket did not open" >&2; exit 1; }
  PRINTER_PORT=$(cat "$work/port")
}

# start_cups WORK: starts the server with its folders under WORK and points the CUPS clients of
# this shell at it alone (no one's own choice of printer); sets CUPSD_PID.
start_cups() {
  local work=$1
  mkdir -p "$work"/{spool,cache,state,log,tmp,conf/ppd}
  chgrp lp "$work"/{spool,cache,state,tmp} 2>/dev/null || true
  chmod 1770 "$work"/spool "$work"/tmp
  chmod 0775 "$work"/cache "$work"/state
  local sock="$work/cups.sock"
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
  CUPSD_PID=$!
  CUPS_PIDS+=("$CUPSD_PID")
  export CUPS_SERVER=$sock CUPS_SERVERROOT=$work/conf
  unset PRINTER LPDEST
  for _ in $(seq 1 100); do [ -S "$sock" ] && break; sleep 0.05; done
  [ -S "$sock" ] || { echo "FAIL: cupsd did not start" >&2; cat "$work/log/error_log" >&2 || true; exit 1; }
}

# add_default_queue WORK NAME PORT: a raw queue to the printer's socket, made the default.
add_default_queue() {
  lpadmin -p "$2" -E -v "socket://127.0.0.1:$3" -m raw 2>"$1/lpadmin.err" || {
    cat "$1/lpadmin.err" >&2; exit 1; }
  lpadmin -d "$2"
}

# job_text WORK K: the text of job K as it reached the printer (a PDF read as text).
job_text() {
  [ -s "$1/received.$2" ] || { echo "FAIL: nothing arrived as job $2" >&2; cat "$1/log/error_log" >&2; exit 1; }
  if head -c 5 "$1/received.$2" | grep -q '%PDF'; then
    pdftotext "$1/received.$2" -
  else
    cat "$1/received.$2"
  fi
}

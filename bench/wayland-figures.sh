#!/usr/bin/env bash
# Figures of the real program on a Wayland desktop (headless sway with XWayland; run through
# scripts/e2e/with-sway), inactive on another workspace with wl-copy as the other program:
# capture latency (to the title change sway reports), a quick series, idle CPU with a large
# and a small clipboard, the window's ping while a 50 MB text arrives, and memory.
# Usage: scripts/e2e/with-sway bash bench/wayland-figures.sh PASTORO PASTORO_PING
PASTORO=$1
PING=$2
source "$(dirname "$0")/../scripts/e2e/lib.sh"
set +e
wl-copy() { command wl-copy "$@" >/dev/null 2>&1; }
rss_kb() { awk '/VmRSS/{print $2}' "/proc/$1/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now_ns() { date +%s%N; }
big=$E2E_HOME/big.txt

# Every title change, with the time it arrived.
events=$E2E_HOME/titles.log
swaymsg -m -t subscribe '["window"]' | python3 -u -c '
import json, sys, time
for line in sys.stdin:
    name = json.loads(line).get("container", {}).get("name") or ""
    print(time.time_ns(), name, flush=True)' >"$events" &
E2E_PIDS+=("$!")
wait_event() {  # wait_event TITLE AFTER_NS: prints the arrival time of TITLE after AFTER_NS
  local end=$((SECONDS + 10)) t
  while [ $SECONDS -le $end ]; do
    t=$(awk -v want="$1" -v after="$2" '$1 > after { $0 = $0; n = $1; sub(/^[0-9]+ /, ""); if ($0 == want) { print n; exit } }' "$events")
    [ -n "$t" ] && { echo "$t"; return 0; }
    sleep 0.005
  done
  return 1
}

start() {
  swaymsg exec "$PASTORO --home $E2E_HOME" >/dev/null
  for _ in $(seq 1 200); do
    PASTORO_PID=$(pgrep -f -n -- "--home $E2E_HOME\$" || true)
    [ -n "$PASTORO_PID" ] && break
    sleep 0.05
  done
  E2E_PIDS+=("$PASTORO_PID")
  sleep 2
  swaymsg workspace 2 >/dev/null
  sleep 0.5
}
stop() { "$PASTORO" --home "$E2E_HOME" --quit; wait_gone "$PASTORO_PID" 10; swaymsg workspace 1 >/dev/null; }

wl-copy "small"
start
echo "RSS at start: $(( $(rss_kb "$PASTORO_PID") / 1024 )) MB"
latencies=()
for trial in $(seq 1 16); do
  sleep "0.$(( RANDOM % 9 + 1 ))"
  t0=$(now_ns)
  wl-copy "latency trial $trial $RANDOM"
  t1=$(wait_event "Clips:  $trial" "$t0") || { echo "trial $trial not captured"; continue; }
  latencies+=( $(( (t1 - t0) / 1000000 )) )
done
stop; start
for trial in $(seq 1 14); do
  sleep "0.$(( RANDOM % 9 + 1 ))"
  t0=$(now_ns)
  wl-copy "latency trial b$trial $RANDOM"
  t1=$(wait_event "Clips:  $trial" "$t0") || { echo "trial b$trial not captured"; continue; }
  latencies+=( $(( (t1 - t0) / 1000000 )) )
done
sorted=$(printf '%s\n' "${latencies[@]}" | sort -n)
echo "capture latency over ${#latencies[@]} trials: median $(echo "$sorted" | sed -n 15p) ms, max $(echo "$sorted" | tail -n1) ms"

stop; start
for i in $(seq 1 15); do wl-copy "series $i"; sleep 0.05; done
sleep 1
got=0
for n in $(seq 0 14); do
  [ "$("$PASTORO" --home "$E2E_HOME" --read "$n")" = "series $((15 - n))" ] && got=$((got + 1))
done
echo "series of 15 copies 50 ms apart: $got of 15 in order"

for size in 10 41943040; do
  head -c "$size" /dev/zero | tr '\0' 'q' >"$big"
  wl-copy <"$big"
  sleep 3
  c0=$(cpu_ticks "$PASTORO_PID"); sleep 60; c1=$(cpu_ticks "$PASTORO_PID")
  echo "idle CPU over 60 s with a $size-byte clipboard: $(( (c1 - c0) * 10 )) ms"
done

stop
wl-copy "small"
start
start_rss=$(rss_kb "$PASTORO_PID")
head -c 52428800 /dev/zero | tr '\0' 'm' >"$big"
win=$(window_of "$PASTORO_PID")
"$PING" "$win" 6 >"$E2E_HOME/ping.out" 2>&1 &
ping_pid=$!
sleep 0.3
t0=$(now_ns)
wl-copy <"$big"
t1=$(wait_event "Clips:  1" "$t0")
wait "$ping_pid"
echo "50 MB text captured in $(( (t1 - t0) / 1000000 )) ms; window ping meanwhile: $(cat "$E2E_HOME/ping.out")"
sleep 2
echo "RSS: start $(( start_rss / 1024 )) MB, after one 50 MB text $(( $(rss_kb "$PASTORO_PID") / 1024 )) MB"
stop

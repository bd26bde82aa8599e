#!/usr/bin/env bash
# Process-level figures of the command line against the real program under Xvfb: the wall
# time of `pastoro --read 0` for a short text (exec to exit, median and slowest of 20), and a
# 50 MB --read (time, throughput, the longest _NET_WM_PING round trip of the shown window
# meanwhile), five times each.
# Run as: scripts/e2e/with-x bash bench/remote-figures.sh PASTORO PING
PASTORO=$1
PING=$2
source "$(dirname "$0")/../scripts/e2e/lib.sh"
RUN=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$RUN"' EXIT
export XDG_RUNTIME_DIR=$RUN

median_and_max() { sort -n | awk '{v[NR] = $1} END {printf "median %.1f ms, slowest %.1f ms\n", (v[int((NR + 1) / 2)] + v[int(NR / 2) + 1]) / 2, v[NR]}'; }

copy_settled "a short text"
start_pastoro
win=$(window_of "$PASTORO_PID")
wait_title "$win" "Pastoro 2.10"
sleep 2
for _ in $(seq 1 20); do
  t0=$(date +%s%N)
  "$PASTORO" --home "$E2E_HOME" --read 0 >/dev/null
  t1=$(date +%s%N)
  echo "$(( (t1 - t0) / 1000 ))" | awk '{print $1 / 1000}'
done | { printf 'pastoro --read 0, short text, 20 runs: '; median_and_max; }

big=$E2E_HOME/big.txt
python3 -c '
import sys
line = "fifty megabytes \u00e9\u20ac\U0001F600 " * 3 + "\n"
sys.stdout.buffer.write((line * (50 * 1024 * 1024 // len(line.encode()))).encode())' >"$big"
minimise_now "$win"
xclip -selection clipboard -i <"$big"
size=$(wc -c <"$big")
for _ in $(seq 1 300); do
  [ "$("$PASTORO" --home "$E2E_HOME" --list | head -n1 | cut -f2)" -gt 1000 ] && break
  sleep 0.1
done
"$PASTORO" --home "$E2E_HOME" --show
sleep 1
"$PING" "$win" 1 >"$E2E_HOME/ping" 2>&1 || true
echo "shown window, nothing asked: longest ping over 1 s $(sed -n 's/^longest_ms=\([0-9.]*\) .*/\1/p' "$E2E_HOME/ping") ms"
for trial in $(seq 1 5); do
  "$PING" "$win" 600 >"$E2E_HOME/ping" 2>&1 &
  ping_pid=$!
  sleep 0.3
  t0=$(date +%s%N)
  "$PASTORO" --home "$E2E_HOME" --read 0 >"$E2E_HOME/out"
  t1=$(date +%s%N)
  sleep 0.3
  kill -TERM "$ping_pid"; wait "$ping_pid" || true
  cmp -s "$big" "$E2E_HOME/out" || echo "trial $trial: the text did not arrive whole"
  ms=$(( (t1 - t0) / 1000000 ))
  echo "50 MB --read, trial $trial: $ms ms, $(( size * 1000 / 1048576 / (ms > 0 ? ms : 1) )) MB/s;" \
       "longest ping meanwhile $(sed -n 's/^longest_ms=\([0-9.]*\) .*/\1/p' "$E2E_HOME/ping") ms"
done

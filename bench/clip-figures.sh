#!/usr/bin/env bash
# Process-level figures of the watcher, measured on the real program under Xvfb with xclip as
# the other program: capture latency, a quick series, idle CPU with a small and a large
# clipboard text, and memory. Run as: scripts/e2e/with-x bash bench/clip-figures.sh PASTORO
PASTORO=$1
source "$(dirname "$0")/../scripts/e2e/lib.sh"

rss_kb() { awk '/VmRSS/{print $2}' "/proc/$1/status"; }
# The peak resident size since the process started.
hwm_kb() { awk '/VmHWM/{print $2}' "/proc/$1/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
now_ms() { echo $(( $(date +%s%N) / 1000000 )); }
big=$(mktemp)
trap 'rm -f "$big"; e2e_cleanup' EXIT

start_pastoro
win=$(window_of "$PASTORO_PID")
wait_title "$win" "Pastoro 2.10"
sleep 2
echo "RSS at start: $(( $(rss_kb "$PASTORO_PID") / 1024 )) MB"
minimise "$win"
sleep 1.5

# Latency: from the copy to the title that counts it (buffer 0 is set just before).
count=0
latencies=()
for trial in $(seq 1 30); do
  sleep "0.$(( RANDOM % 9 + 1 ))"
  count=$(( count % 17 + 1 ))
  t0=$(now_ms)
  copy "latency trial $trial $RANDOM"
  wait_title "$win" "Clips:  $count" 5 >/dev/null
  latencies+=( $(( $(now_ms) - t0 )) )
  [ "$count" -eq 17 ] && { sleep 0.5; minimise "$win"; }
done
sorted=$(printf '%s\n' "${latencies[@]}" | sort -n)
echo "capture latency over 30 trials: median $(echo "$sorted" | sed -n 15p) ms, max $(echo "$sorted" | tail -n1) ms"

# A quick series on a fresh count.
restore "$win"; sleep 0.5
pkill -9 -f "$PASTORO --home $E2E_HOME" 2>/dev/null || true
wait_gone "$PASTORO_PID" 5 || true
start_pastoro
win=$(window_of "$PASTORO_PID"); wait_title "$win" "Pastoro 2.10"; sleep 1.5
minimise "$win"; sleep 1
for i in $(seq 1 15); do copy "series $i"; sleep 0.05; done
sleep 1
echo "series of 15 copies 50 ms apart: title '$(title_of "$win")'"

# Idle CPU over 60 s, with a 10-byte and a 40 MB text sitting on the clipboard.
for size in 10 41943040; do
  head -c "$size" /dev/zero | tr '\0' 'q' > "$big"
  before=$(title_of "$win")
  xclip -selection clipboard -i < "$big"
  sleep 3
  c0=$(cpu_ticks "$PASTORO_PID"); sleep 60; c1=$(cpu_ticks "$PASTORO_PID")
  echo "idle CPU over 60 s with a $size-byte clipboard: $(( (c1 - c0) * 10 )) ms ($before -> $(title_of "$win"))"
done

# Memory after one 50 MB text, from a start with a small clipboard.
restore "$win"; sleep 0.5
copy "small"
pkill -9 -f "$PASTORO --home $E2E_HOME" 2>/dev/null || true
wait_gone "$PASTORO_PID" 5 || true
start_pastoro
win=$(window_of "$PASTORO_PID"); wait_title "$win" "Pastoro 2.10"; sleep 2
start_rss=$(rss_kb "$PASTORO_PID")
start_hwm=$(hwm_kb "$PASTORO_PID")
minimise "$win"; sleep 1
head -c 52428800 /dev/zero | tr '\0' 'm' > "$big"
xclip -selection clipboard -i < "$big"
wait_title "$win" "Clips:  1" 30
sleep 2
after=$(rss_kb "$PASTORO_PID")
echo "RSS: start $(( start_rss / 1024 )) MB, after one 50 MB text $(( after / 1024 )) MB (+$(( (after - start_rss) / 1024 )) MB)"
peak=$(hwm_kb "$PASTORO_PID")
echo "peak: at start $(( start_hwm / 1024 )) MB, while taking the 50 MB text $(( peak / 1024 )) MB (+$(( (peak - start_rss) / 1024 )) MB over the start's resident size)"
restore "$win"; sleep 1
echo "RSS after restoring with the 50 MB text in view: $(( $(rss_kb "$PASTORO_PID") / 1024 )) MB"

# Memory after 18 distinct 10 MB texts, from a fresh start.
pkill -9 -f "$PASTORO --home $E2E_HOME" 2>/dev/null || true
wait_gone "$PASTORO_PID" 5 || true
copy "small"
start_pastoro
win=$(window_of "$PASTORO_PID"); wait_title "$win" "Pastoro 2.10"; sleep 2
start_rss=$(rss_kb "$PASTORO_PID")
minimise "$win"; sleep 1
count=0
for letter in a b c d e f g h i j k l m n o p q r; do
  head -c 10485760 /dev/zero | tr '\0' "$letter" > "$big"
  xclip -selection clipboard -i < "$big"
  count=$(( count % 17 + 1 ))
  wait_title "$win" "Clips:  $count" 30 >/dev/null
  [ "$count" -eq 17 ] && { sleep 0.5; minimise "$win"; sleep 0.5; }
done
sleep 2
after=$(rss_kb "$PASTORO_PID")
echo "RSS: start $(( start_rss / 1024 )) MB, after 18 distinct 10 MB texts $(( after / 1024 )) MB (+$(( (after - start_rss) / 1024 )) MB), peak $(( $(hwm_kb "$PASTORO_PID") / 1024 )) MB"

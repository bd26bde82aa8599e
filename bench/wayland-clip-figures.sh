#!/usr/bin/env bash
# Figures of the Wayland clipboard backend under a headless sway (run through
# scripts/e2e/with-sway): time from wl-copy to the read, 50 MB each way with the event loop's
# longest stall, and the idle CPU time of a watcher with a large and a small clipboard.
# Usage: scripts/e2e/with-sway bash bench/wayland-clip-figures.sh PASTORO_WL_CLIP
set -euo pipefail
TOOL=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]:-}"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
copy() { wl-copy "$@" >/dev/null 2>&1; }
now_us() { date +%s%6N; }

# watcher [--probe]: starts a watcher; sets WATCH_OUT and WATCH_PID.
watcher() {
  WATCH_OUT=$work/watch-$RANDOM.out
  "$TOOL" watch "$@" >"$WATCH_OUT" 2>&1 &
  WATCH_PID=$!
  pids+=("$WATCH_PID")
  until grep -q '^read ' "$WATCH_OUT"; do sleep 0.01; done
}
# read_of TEXT_OR_BYTES_PATTERN: waits for a read line matching the pattern; prints it.
read_of() {
  local line=""
  for _ in $(seq 1 3000); do
    line=$(grep -E "$1" "$WATCH_OUT" | tail -n 1 || true)
    [ -n "$line" ] && { echo "$line"; return 0; }
    sleep 0.01
  done
  echo "no read matching $1" >&2
  return 1
}
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

echo "== wl-copy to readFinished, 30 copies of a short text"
watcher --probe
latencies=()
for i in $(seq 1 30); do
  start=$(now_us)
  printf 'trial %s' "$i" | copy
  line=$(read_of "text=trial $i\$")
  latencies+=($(( $(field time "$line") - start )))
  sleep 0.05
done
printf '%s\n' "${latencies[@]}" | sort -n | awk '{v[NR]=$1} END {
  printf "median %.1f ms, max %.1f ms\n", v[int((NR+1)/2)]/1000, v[NR]/1000 }'

echo "== 50 MB from wl-copy to the backend"
big=$work/big.txt
head -c 39321600 /dev/urandom | base64 -w 0 >"$big"  # 52,428,800 characters
sleep 0.2
start=$(now_us)
copy <"$big"
line=$(read_of "bytes=$(stat -c %s "$big") ")
echo "transfer $(( ($(field time "$line") - start) / 1000 )) ms, event loop's longest stall" \
     "$(field gap "$line") ms"

echo "== 50 MB from the backend to wl-paste"
out=$work/tool.out
"$TOOL" set-file "$big" --probe >"$out" 2>&1 &
pids+=("$!")
until grep -q '^ready' "$out"; do sleep 0.01; done
start=$(now_us)
wl-paste -n >"$work/pasted.txt"
end=$(now_us)
cmp -s "$big" "$work/pasted.txt" || echo "pasted text differs!"
printf 'replaced' | copy
until grep -q '^replaced' "$out"; do sleep 0.01; done
echo "transfer $(( (end - start) / 1000 )) ms (the watcher read it too)," \
     "event loop's longest stall $(sed -n 's/^replaced gap=//p' "$out") ms"
kill "$WATCH_PID"

# idle LABEL: CPU time a watcher without the probe uses over 60 s.
idle() {
  watcher
  local before after
  before=$(cpu_ticks "$WATCH_PID")
  sleep 60
  after=$(cpu_ticks "$WATCH_PID")
  echo "$1: $(( (after - before) * 1000 / $(getconf CLK_TCK) )) ms of CPU in 60 s"
  kill "$WATCH_PID"
}
echo "== idle watcher"
head -c 41943040 "$big" | copy
idle "40 MB on the clipboard"
printf '10 bytes!!' | copy
idle "10 bytes on the clipboard"

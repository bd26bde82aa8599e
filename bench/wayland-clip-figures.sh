#!/usr/bin/env bash
# Figures of the Wayland clipboard backend under a headless sway (run through
# scripts/e2e/with-sway): time from wl-copy to the read, reads of 50 MB and 200 MB against
# wl-paste's in the same run, 50 MB served to wl-paste, the event loop's longest stall
# meanwhile (and while the text read is replaced by a short one), and the idle CPU time of a
# watcher with a large and a small clipboard.
# Usage: [TRIALS=5] scripts/e2e/with-sway bash bench/wayland-clip-figures.sh PASTORO_WL_CLIP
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
  : >"$WATCH_OUT"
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

# text_of BYTES PATH: writes BYTES characters of base64 text.
text_of() { head -c $(( $1 / 4 * 3 )) /dev/urandom | base64 -w 0 >"$2"; }
trials=${TRIALS:-5}
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
of() { printf '%s\n' "$@" | median; }
ms_since() { echo $(( ($2 - $1) / 1000 )); }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
# read_against_wl_paste LABEL PATH: $trials trials, each timing the backend's read and
# wl-paste's one after the other, from the copy (wl-copy's own preparation included in both)
# and of the content already offered (a fresh reader: a watcher's read at its start, a
# wl-paste run). Prints the medians of the times and of each trial's ratio, and the event
# loop's longest stall during the reads from the copy and until a short text replaced them.
read_against_wl_paste() {
  local size copied=() alone=() pasted=() alone_pasted=() ratios=() alone_ratios=() gaps=()
  local start line
  size=$(stat -c %s "$2")
  for i in $(seq 0 $(( trials - 1 ))); do
    printf 'small' | copy
    start=$(now_us)
    copy <"$2"
    wl-paste -n >/dev/null
    pasted+=($(ms_since "$start" "$(now_us)"))
    start=$(now_us)
    wl-paste -n >/dev/null
    alone_pasted+=($(ms_since "$start" "$(now_us)"))

    start=$(now_us)
    watcher --probe
    line=$(read_of "change=1 .*bytes=$size ")
    alone+=($(ms_since "$start" "$(field time "$line")"))
    kill "$WATCH_PID"
    printf 'small' | copy
    watcher --probe
    start=$(now_us)
    copy <"$2"
    line=$(read_of "bytes=$size ")
    copied+=($(ms_since "$start" "$(field time "$line")"))
    gaps+=($(field gap "$line"))
    # Replaced by a short text: the large one is let go meanwhile.
    printf 'small' | copy
    line=$(read_of "change=3 .*bytes=5 ")
    gaps+=($(field gap "$line"))
    kill "$WATCH_PID"
    ratios+=($(ratio "${copied[i]}" "${pasted[i]}"))
    alone_ratios+=($(ratio "${alone[i]}" "${alone_pasted[i]}"))
  done
  printf '%-6s from the copy: Pastoro %4d ms, wl-paste %4d ms, x%s' "$1" "$(of "${copied[@]}")" \
    "$(of "${pasted[@]}")" "$(of "${ratios[@]}")"
  printf ' | offered: Pastoro %4d ms, wl-paste %4d ms, x%s' "$(of "${alone[@]}")" \
    "$(of "${alone_pasted[@]}")" "$(of "${alone_ratios[@]}")"
  printf ' | stall: longest %s ms, median %s ms\n' \
    "$(printf '%s\n' "${gaps[@]}" | sort -n | tail -n 1)" "$(of "${gaps[@]}")"
}

echo "== reads against wl-paste >/dev/null, medians of $trials trials (x: of the trials' ratios)"
big=$work/big.txt
huge=$work/huge.txt
text_of 52428800 "$big"
text_of 209715200 "$huge"
kill "$WATCH_PID"
read_against_wl_paste "50 MB" "$big"
read_against_wl_paste "200 MB" "$huge"
rm -f "$huge"
watcher --probe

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

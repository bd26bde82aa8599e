#!/usr/bin/env bash
# The real program on a Wayland desktop (headless sway with XWayland): started through sway and
# left inactive on another workspace, it captures what native programs (wl-copy) copy, a quick
# series whole and in order, a 10 MB text whole while the window keeps answering, never a
# secret, and goes on capturing after the seventeenth capture; its own Copy reads back whole in
# wl-paste. The primary selection is captured once settled, only with Capture selection
# checked. Owners that write without end, answer late or die mid-transfer cost neither the
# window's answers nor more memory than one read may take, and the next copy is captured. When
# the compositor's clipboard goes away, the X11 one is watched instead.
# Usage: wayland-capture.sh PASTORO PASTORO_WL_CLIP PASTORO_PING   (under scripts/e2e/with-sway)
PASTORO=$1
WL_CLIP=$2
PING=$3
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
# shellcheck source=../../scripts/e2e/sway.sh
source "$here/../../scripts/e2e/sway.sh"
command -v wl-copy >/dev/null || { echo "wl-clipboard is not installed; skipped"; exit 77; }
wl-copy() { command wl-copy "$@" >/dev/null 2>&1; }
# The longest ping round trip allowed while a 10 MB text arrives. The sanitizer build runs the
# same work several times slower; the bound is the product's in the normal build.
bound_ms=100
# Beside that, the sanitizer's allocator copies a growing buffer where the system's moves its
# pages, which stalls the window for a second or more while an owner writes without end, and
# holds old and new copy and its own books at once: there that build checks only that the
# window keeps answering, and the memory bound too is the product's in the normal build.
endless_bound_ms=100
peak_bound_kib=$(((512 + 160) * 1024))
if sanitized "$PASTORO"; then
  bound_ms=400
  endless_bound_ms=5000
  peak_bound_kib=$((3 * 512 * 1024))
fi

# buffer N: buffer N of the copy started last.
buffer() { "$PASTORO" --home "$PASTORO_HOME" --read "$1"; }

start_inactive "$E2E_HOME" 2

wl-copy "one"
wait_sway_title "Clips:  1" 5 || fail "a wl-copy while inactive was not captured"
wl-copy "one"
sleep 1
[ "$(sway_title)" = "Clips:  1" ] || fail "the same text was captured twice"
pass "a native program's copy is captured once while Pastoro is inactive"

# While capture is live (before the seventeenth capture restarts the count).
"$WL_CLIP" set-secret "S3cret-$RANDOM" >/dev/null 2>&1 &
E2E_PIDS+=("$!")
sleep 1.5
[ "$(sway_title)" = "Clips:  1" ] || fail "a secret was captured"
pass "a secret offer is not captured"

wl-copy --primary "selected unasked"
sleep 1.5
[ "$(sway_title)" = "Clips:  1" ] || fail "the primary selection was captured with Capture selection off"
pass "the primary selection is not captured while Capture selection is off"

for i in $(seq 1 15); do
  wl-copy "series $i"
  sleep 0.05
done
wait_sway_title "Clips:  16" 10 || fail "the quick series was not captured whole"
for n in $(seq 0 14); do
  [ "$(buffer "$n")" = "series $((15 - n))" ] || fail "buffer $n is '$(buffer "$n")'"
done
pass "15 copies 50 ms apart are captured whole and in order"

# The seventeenth capture, which restores the window and starts the count again.
big=$E2E_HOME/big.txt
head -c 7864320 /dev/urandom | base64 -w 100 >"$big"
win=$(window_of "$PASTORO_PID") || fail "no X window for the ping meter"
"$PING" "$win" 4 >"$E2E_HOME/ping.out" 2>&1 &
ping_pid=$!
sleep 0.3
wl-copy <"$big"
wait_sway_title "Clips:  17" 15 || fail "the 10 MB text was not captured"
wait "$ping_pid" || fail "the window stopped answering: $(cat "$E2E_HOME/ping.out")"
longest=$(sed -n 's/.*longest_ms=\([0-9.]*\).*/\1/p' "$E2E_HOME/ping.out")
awk -v l="$longest" -v b="$bound_ms" 'BEGIN { exit !(l < b) }' || fail "a ping took $longest ms"
[ "$(buffer 0 | md5sum)" = "$(md5sum <"$big" | cut -d' ' -f1)  -" ] || fail "the 10 MB text is not whole"
pass "a 10 MB text is captured whole; the window answered within $longest ms"

# The seventeenth capture restored the window; leave it again.
swaymsg workspace 2 >/dev/null
sleep 0.5
"$PASTORO" --home "$E2E_HOME" --copy 0 || fail "--copy 0 failed"
for _ in $(seq 1 100); do
  [ "$(timeout 5 wl-paste --no-newline | md5sum)" = "$(md5sum <"$big" | cut -d' ' -f1)  -" ] && break
  sleep 0.1
done
[ "$(timeout 5 wl-paste --no-newline | md5sum)" = "$(md5sum <"$big" | cut -d' ' -f1)  -" ] ||
  fail "wl-paste did not read Pastoro's copy whole"
pass "Pastoro's own copy reads back whole in wl-paste while it is inactive"

wl-copy "after the seventeenth"
wait_sway_title "Clips:  1" 5 || fail "nothing was captured after the seventeenth capture"
[ "$(buffer 0)" = "after the seventeenth" ] || fail "buffer 0 is '$(buffer 0)'"
pass "capture goes on after the seventeenth capture"

# A second run whose settings check Capture selection (element 22), from an empty selection.
kill "$PASTORO_PID"
for _ in $(seq 1 100); do
  kill -0 "$PASTORO_PID" 2>/dev/null || break
  sleep 0.05
done
kill -0 "$PASTORO_PID" 2>/dev/null && fail "Pastoro did not end"
selecting_home=$E2E_HOME/selecting
mkdir "$selecting_home"
awk 'NR == 24 { print "1\r"; next } { print }' "$E2E_HOME/Pastoro.fil" >"$selecting_home/Pastoro.fil"
wl-copy --primary --clear
start_inactive "$selecting_home" 3
wl-copy --primary "selected text"
wait_sway_title "Clips:  1" 5 || fail "the settled primary selection was not captured"
sleep 1.5
[ "$(sway_title)" = "Clips:  1" ] || fail "the primary selection was captured more than once"
[ "$(buffer 0)" = "selected text" ] || fail "buffer 0 is '$(buffer 0)'"
pass "with Capture selection checked, a settled primary selection is captured once"

# A third run, from a fresh count, against owners that misbehave: one that writes without end
# at full speed or slowly, one that answers only after 8 s, one that dies mid-transfer. Through
# each the window answers its pings within the bound and Pastoro's peak memory stays under
# the most one read takes (512 MiB) plus a margin; the right thing (or nothing) is captured,
# and the next copy is.
stop_pastoro() {
  kill "$PASTORO_PID"
  for _ in $(seq 1 100); do
    kill -0 "$PASTORO_PID" 2>/dev/null || return 0
    sleep 0.05
  done
  fail "Pastoro did not end"
}
stop_pastoro
hostile_home=$E2E_HOME/hostile
mkdir "$hostile_home"
start_inactive "$hostile_home" 4
win=$(window_of "$PASTORO_PID") || fail "no X window for the ping meter"
clips=0

# peak_kib: Pastoro's peak resident memory since the last reset_peak.
peak_kib() { awk '$1 == "VmHWM:" {print $2}' "/proc/$PASTORO_PID/status"; }
reset_peak() { echo 5 >"/proc/$PASTORO_PID/clear_refs"; }
micros() { echo $((${EPOCHREALTIME/./})); }
owner_time() { sed -n "s/^$1 .*time=\([0-9]*\).*/\1/p" "$OWNER_OUT" | head -n 1; }

# begin_probe NAME MODE [ARGS...]: pings the window and lets a misbehaving owner take the
# clipboard.
begin_probe() {
  PROBE=$1
  shift
  reset_peak
  "$PING" "$win" 120 >"$E2E_HOME/ping.$PROBE" 2>&1 &
  PING_PID=$!
  E2E_PIDS+=("$PING_PID")
  OWNER_OUT=$E2E_HOME/owner.$PROBE
  "$WL_CLIP" "$@" >"$OWNER_OUT" 2>&1 &
  E2E_PIDS+=("$!")
  for _ in $(seq 1 200); do
    grep -q '^ready' "$OWNER_OUT" && return 0
    sleep 0.05
  done
  fail "$PROBE: the owner did not take the clipboard: $(cat "$OWNER_OUT")"
}
# wait_owner WORD SECONDS: waits until the owner reports WORD.
wait_owner() {
  local end=$((SECONDS + $2))
  until grep -q "^$1 " "$OWNER_OUT"; do
    [ $SECONDS -le $end ] || return 1
    sleep 0.02
  done
}
# end_probe [PING_BOUND_MS]: the next copy is captured; the pings and the peak memory within
# their bounds. Sets COPIED_AT (microseconds) to when that copy was made.
end_probe() {
  local ping_bound=${1:-$bound_ms}
  COPIED_AT=$(micros)
  wl-copy "after the $PROBE owner"
  clips=$((clips + 1))
  wait_sway_title "Clips:  $clips" 10 || fail "$PROBE: the next copy was not captured"
  [ "$(buffer 0)" = "after the $PROBE owner" ] || fail "$PROBE: buffer 0 is '$(buffer 0 | head -c 80)'"
  kill -TERM "$PING_PID"
  wait "$PING_PID" || fail "$PROBE: the window stopped answering: $(cat "$E2E_HOME/ping.$PROBE")"
  PING_MS=$(sed -n 's/.*longest_ms=\([0-9.]*\).*/\1/p' "$E2E_HOME/ping.$PROBE")
  awk -v l="$PING_MS" -v b="$ping_bound" 'BEGIN { exit !(l < b) }' ||
    fail "$PROBE: a ping took $PING_MS ms"
  PEAK_KIB=$(peak_kib)
  [ "$PEAK_KIB" -lt "$peak_bound_kib" ] ||
    fail "$PROBE: Pastoro's memory peaked at $PEAK_KIB KiB"
}

begin_probe endless endless
wait_owner broken 20 || fail "endless: the read was not given up"
sleep 0.5
[ "$(sway_title)" = "Pastoro 2.10" ] || fail "endless: something was captured"
given_up_ms=$((($(owner_time broken) - $(owner_time asked)) / 1000))
end_probe "$endless_bound_ms"
pass "endless: given up as too large after $given_up_ms ms ($(sed -n 's/^broken bytes=\([0-9]*\).*/\1/p' "$OWNER_OUT") bytes written); nothing captured, the next copy was; ping max $PING_MS ms, peak $((PEAK_KIB / 1024)) MiB"

begin_probe trickle endless 1048576
sleep 2
grep -q '^broken ' "$OWNER_OUT" && fail "trickle: the read was given up before a newer copy came"
[ "$(sway_title)" = "Clips:  $clips" ] || fail "trickle: something was captured"
end_probe
wait_owner broken 5 || fail "trickle: the newer copy did not close the pipe"
cancel_ms=$((($(owner_time broken) - COPIED_AT) / 1000))
pass "trickle: the newer copy closed the pipe $cancel_ms ms after wl-copy began and was captured; ping max $PING_MS ms, peak $((PEAK_KIB / 1024)) MiB"

begin_probe slow slow 8 "answered after 8 s"
sleep 6
[ "$(sway_title)" = "Clips:  $clips" ] || fail "slow: something was captured before the answer"
wait_owner sent 10 || fail "slow: the owner did not answer: $(cat "$OWNER_OUT")"
clips=$((clips + 1))
wait_sway_title "Clips:  $clips" 5 || fail "slow: the late answer was not captured"
[ "$(buffer 0)" = "answered after 8 s" ] || fail "slow: buffer 0 is '$(buffer 0)'"
answered_s=$(awk -v a="$(owner_time asked)" -v b="$(owner_time sent)" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')
end_probe
pass "slow: the answer after $answered_s s was waited for and captured, then the next copy; ping max $PING_MS ms, peak $((PEAK_KIB / 1024)) MiB"

begin_probe dying dying "written halfway when the owner died"
wait_owner dying 5 || fail "dying: the owner was not asked"
sleep 1.5
[ "$(sway_title)" = "Clips:  $clips" ] || fail "dying: the half text was captured as '$(buffer 0)'"
end_probe
pass "dying: the half written text was not captured, the next copy was; ping max $PING_MS ms, peak $((PEAK_KIB / 1024)) MiB"

# A fourth run whose clipboard is a second compositor's (without XWayland) while the windows
# stay on the first one's XWayland: when that compositor goes, Pastoro says so once and
# captures from the X11 clipboard instead.
stop_pastoro
second=$(mktemp -d "$XDG_RUNTIME_DIR/second.XXXXXX")
cat >"$second/config" <<CONFIG
xwayland disable
exec sh -c 'echo \$WAYLAND_DISPLAY >$second/display.tmp && mv $second/display.tmp $second/display'
CONFIG
env -i PATH="$PATH" HOME="$HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" WLR_BACKENDS=headless \
  WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$second/config" >"$second/log" 2>&1 &
second_pid=$!
E2E_PIDS+=("$second_pid")
for _ in $(seq 1 200); do
  [ -s "$second/display" ] && break
  sleep 0.05
done
[ -s "$second/display" ] || fail "the second compositor did not start: $(tail -n 3 "$second/log")"
second_display=$(cat "$second/display")
lost_home=$E2E_HOME/lost
mkdir "$lost_home"
PASTORO_HOME=$lost_home
swaymsg exec "WAYLAND_DISPLAY=$second_display $PASTORO --home $lost_home 2>$lost_home/stderr" \
  >/dev/null
wait_sway_title "Pastoro 2.10" 15 || fail "Pastoro did not start on the second compositor"
PASTORO_PID=$(pgrep -f -n -- "--home $lost_home\$") || fail "no Pastoro process"
E2E_PIDS+=("$PASTORO_PID")
sleep 1.2
swaymsg workspace 5 >/dev/null
sleep 0.5
WAYLAND_DISPLAY=$second_display wl-copy "through the second compositor"
wait_sway_title "Clips:  1" 5 || fail "a copy on the second compositor was not captured"

win=$(window_of "$PASTORO_PID") || fail "no X window for the ping meter"
"$PING" "$win" 120 >"$E2E_HOME/ping.lost" 2>&1 &
PING_PID=$!
E2E_PIDS+=("$PING_PID")
kill "$second_pid"
wait "$second_pid" 2>/dev/null || true
for _ in $(seq 1 100); do
  grep -q "Wayland clipboard was lost" "$lost_home/stderr" && break
  sleep 0.05
done
told="pastoro: the Wayland clipboard was lost (the compositor went away); using the X11 one"
[ "$(cat "$lost_home/stderr")" = "$told" ] || fail "the terminal said: $(cat "$lost_home/stderr")"
[ "$(sway_title)" = "Clips:  1" ] || fail "the switch itself was captured"
copy "copied in an X11 program"
wait_sway_title "Clips:  2" 5 || fail "the X11 clipboard was not watched after the loss"
[ "$(buffer 0)" = "copied in an X11 program" ] || fail "buffer 0 is '$(buffer 0)'"
kill -TERM "$PING_PID"
wait "$PING_PID" || fail "the window stopped answering: $(cat "$E2E_HOME/ping.lost")"
PING_MS=$(sed -n 's/.*longest_ms=\([0-9.]*\).*/\1/p' "$E2E_HOME/ping.lost")
awk -v l="$PING_MS" -v b="$bound_ms" 'BEGIN { exit !(l < b) }' || fail "lost: a ping took $PING_MS ms"
pass "the compositor's clipboard lost: told once on the terminal, X11 copies captured; ping max $PING_MS ms"

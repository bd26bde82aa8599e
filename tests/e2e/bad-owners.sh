#!/usr/bin/env bash
# The window keeps answering whatever the clipboard's owner does: an owner that never answers,
# one that dies in the middle of an INCR transfer, and a flood of ownership changes. Through
# each probe the _NET_WM_PING round trip to the minimised main window stays under 100 ms; an
# owner that gives no text adds no clip, the flood adds its final text (a few clips at most),
# and a normal copy afterwards is captured. Prints each probe's longest round trip and the
# program's CPU time for the flood. Every probe runs even when an earlier one failed; the test
# fails at the end if any did.
# Usage: bad-owners.sh PASTORO BAD_OWNER PING
PASTORO=$1
BAD_OWNER=$2
PING=$3
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"

PING_BOUND_MS=100
FLOOD_CHANGES=${BAD_OWNERS_FLOOD:-100000}
FLOOD_MAX_CLIPS=3
INCR_BYTES=$((20 * 1024 * 1024))
PROBE_SECONDS=6

failures=()
soft_fail() {
  echo "FAIL: $*" >&2
  failures+=("$*")
}

# clips_now: the capture count the title shows (0 before the first capture).
clips_now() {
  local t
  t=$(title_of "$win")
  case "$t" in
    "Clips: "*) echo $((${t#Clips: })) ;;
    *) echo 0 ;;
  esac
}

# wait_line FILE LINE SECONDS: waits until FILE holds LINE.
wait_line() {
  local end=$((SECONDS + $3))
  until grep -qx -- "$2" "$1" 2>/dev/null; do
    [ $SECONDS -le $end ] || return 1
    sleep 0.05
  done
}

# wait_clips_above N SECONDS: waits until the count passes N.
wait_clips_above() {
  local end=$((SECONDS + $2))
  until [ "$(clips_now)" -gt "$1" ]; do
    [ $SECONDS -le $end ] || return 1
    sleep 0.05
  done
}

# cpu_seconds PID: user + system CPU time of the process so far.
cpu_seconds() {
  local stat
  stat=$(<"/proc/$1/stat")
  # Fields after the command name, which may hold blanks: utime and stime are 12th and 13th.
  awk -v tick="$(getconf CLK_TCK)" '{printf "%.2f", ($12 + $13) / tick}' <<<"${stat##*) }"
}

since() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.1f", b - a}'; }

# start_ping NAME: pings the main window until stop_ping.
start_ping() {
  PING_OUT="$E2E_HOME/ping.$1"
  "$PING" "$win" 600 >"$PING_OUT" 2>&1 &
  PING_PID=$!
  E2E_PIDS+=("$PING_PID")
  sleep 0.2
}

# stop_ping NAME: prints the probe's longest round trip and checks it against the bound.
stop_ping() {
  kill -TERM "$PING_PID" 2>/dev/null || true
  wait "$PING_PID" 2>/dev/null || true
  local longest
  longest=$(sed -n 's/^longest_ms=\([0-9.]*\) .*/\1/p' "$PING_OUT")
  echo "$1: longest ping round trip ${longest:-?} ms ($(tail -n1 "$PING_OUT"))"
  if [ -z "$longest" ]; then
    soft_fail "$1: the ping tool gave no figure: $(cat "$PING_OUT")"
  elif ! awk -v l="$longest" -v b="$PING_BOUND_MS" 'BEGIN {exit !(l < b)}'; then
    soft_fail "$1: a ping took $longest ms, the bound is $PING_BOUND_MS ms"
  fi
}

# start_owner MODE [ARG]: a misbehaving owner takes the clipboard; sets OWNER_PID, OWNER_OUT.
start_owner() {
  OWNER_OUT="$E2E_HOME/owner.$1"
  "$BAD_OWNER" "$@" >"$OWNER_OUT" 2>&1 &
  OWNER_PID=$!
  E2E_PIDS+=("$OWNER_PID")
  wait_line "$OWNER_OUT" "ready" 10 || fail "the $1 owner did not take the clipboard: $(cat "$OWNER_OUT")"
}

stop_owner() {
  kill "$OWNER_PID" 2>/dev/null || true
  wait "$OWNER_PID" 2>/dev/null || true
}

# expect_capture NAME TEXT: a normal copy of TEXT is captured as one clip.
expect_capture() {
  local before
  before=$(clips_now)
  copy "$2"
  if ! wait_clips_above "$before" 15; then
    soft_fail "$1: a normal copy afterwards was not captured"
  elif [ "$(clips_now)" -ne $((before + 1)) ]; then
    soft_fail "$1: one copy afterwards gave $(($(clips_now) - before)) clips"
  fi
}

# back_to_minimised NAME: the window must still be minimised; if not, puts it back (and lets
# the poll, which runs up to 5 s after minimising, take what it finds) so that one failure
# does not spoil the next check. Returns 1 when it had to.
back_to_minimised() {
  [ "$(wm_state "$win")" = Iconic ] && return 0
  soft_fail "$1: the window was restored (the 17th capture does that)"
  minimise_now "$win"
  sleep 6
  return 1
}

# owner_probe NAME MODE [ARG]: an owner that gives no text holds the clipboard for a while,
# then goes; then a normal copy.
owner_probe() {
  local name=$1 before
  shift
  back_to_minimised "$name" || true
  before=$(clips_now)
  start_ping "$name"
  start_owner "$@"
  sleep "$PROBE_SECONDS"
  [ "$(clips_now)" -eq "$before" ] ||
    soft_fail "$name: $(($(clips_now) - before)) clip(s) captured from an owner that gave no text"
  stop_owner
  back_to_minimised "$name" || true
  expect_capture "$name" "copied after the $name owner"
  stop_ping "$name"
}

# wait_idle SECONDS: waits until the program neither captures nor uses the CPU for a second.
wait_idle() {
  local end=$((SECONDS + $1)) cpu title
  cpu=$(cpu_seconds "$PASTORO_PID")
  title=$(title_of "$win")
  while [ $SECONDS -le $end ]; do
    sleep 1
    local cpu_now title_now
    cpu_now=$(cpu_seconds "$PASTORO_PID")
    title_now=$(title_of "$win")
    if [ "$title_now" = "$title" ] && awk -v a="$cpu" -v b="$cpu_now" 'BEGIN {exit !(b - a < 0.05)}'; then
      return 0
    fi
    cpu=$cpu_now
    title=$title_now
  done
  return 1
}

flood_probe() {
  local before cpu_before started flood_s settle_s clips
  back_to_minimised flood || true
  before=$(clips_now)
  cpu_before=$(cpu_seconds "$PASTORO_PID")
  start_ping flood
  started=$EPOCHREALTIME
  start_owner flood "$FLOOD_CHANGES"
  wait_line "$OWNER_OUT" "done" 150 || soft_fail "flood: the owner did not finish within 150 s"
  flood_s=$(since "$started")
  wait_idle 90 || soft_fail "flood: the program was still busy 90 s after the flood"
  settle_s=$(since "$started")
  echo "flood: $FLOOD_CHANGES ownership changes in $flood_s s; the program idle after" \
    "$settle_s s, having used $(awk -v a="$cpu_before" -v b="$(cpu_seconds "$PASTORO_PID")" \
      'BEGIN {printf "%.2f", b - a}') s of CPU time"
  clips=$(($(clips_now) - before))
  echo "flood: $clips clip(s) captured"
  [ "$clips" -ge 1 ] || soft_fail "flood: the final text was not captured"
  [ "$clips" -le "$FLOOD_MAX_CLIPS" ] ||
    soft_fail "flood: $clips clips captured, at most $FLOOD_MAX_CLIPS expected"
  if back_to_minimised flood; then
    # Buffer 0 holds "flood-final" exactly when copying that text again adds no clip.
    clips=$(clips_now)
    copy "flood-final"
    sleep 1.5
    [ "$(clips_now)" -eq "$clips" ] || soft_fail "flood: buffer 0 did not hold flood-final"
  fi
  expect_capture flood "copied after the flood"
  stop_ping flood
  stop_owner
}

copy "before start"
start_pastoro
win=$(window_of "$PASTORO_PID") || fail "no main window"
wait_title "$win" "Pastoro 2.10" || fail "title"
xprop -id "$win" WM_PROTOCOLS | grep -q _NET_WM_PING || fail "the window does not take _NET_WM_PING"
sleep 1.2
minimise_now "$win"
copy "first copy"
wait_title "$win" "Clips:  1" 5 || fail "a normal copy was not captured"

# The meter itself: a window left alone answers at once.
start_ping idle
sleep 1
stop_ping idle

owner_probe silent silent
owner_probe incr-die incr-die "$INCR_BYTES"
grep -qx "incr started" "$OWNER_OUT" ||
  soft_fail "incr-die: the program never asked for the text, so no transfer was started"
echo "incr-die: the owner said: $(tr '\n' ' ' <"$OWNER_OUT")"
flood_probe

kill -0 "$PASTORO_PID" 2>/dev/null || fail "the program stopped"
[ ${#failures[@]} -eq 0 ] || fail "${#failures[@]} check(s) failed"
pass "the window kept answering through a silent owner, a dead INCR transfer and a flood"

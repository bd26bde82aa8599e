#!/usr/bin/env bash
# The window keeps answering whatever the clipboard's owner does, and nothing is lost or taken
# wrongly: an owner that never answers; one that dies in the middle of an INCR transfer; one
# that sets the clipboard to None after a normal copy (one clip, and Pastoro offers buffer 0
# again, with only the targets it answers right); one that answers after 8 s (captured), and
# one that would but quits at 3 s (nothing captured or offered); INCR transfers that never
# end, announce more than the ceiling, or trickle past the bound of one read (given up, memory
# bounded); an owner that offers only COMPOUND_TEXT (captured); a flood of ownership changes.
# Through each probe the _NET_WM_PING round trip to the minimised main window stays under
# 100 ms, and a normal copy afterwards is captured. The ceiling and the bound of one read are
# lowered for the test (BAD_OWNERS_CEILING bytes, 64 MiB unless set; 15 s). Prints each
# probe's longest round trip and the program's peak resident memory, and the program's CPU
# time for the flood. Every probe runs even when an earlier one failed; the test fails at the
# end if any did.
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
MIB=$((1024 * 1024))
CEILING_BYTES=${BAD_OWNERS_CEILING:-$((64 * MIB))}
READ_BOUND_S=15
# The program's own memory beside the text it reads.
RSS_MARGIN_MIB=100
# An owner without end stops past this, well above what the program may hold.
ENDLESS_MOST_BYTES=$((CEILING_BYTES + 3 * RSS_MARGIN_MIB * MIB))
# Under AddressSanitizer a realloc always copies and freed blocks stay in quarantine: the
# resident memory says nothing of the program's, so it is shown but not checked.
SANITIZED=""
if grep -qa __asan_init "$PASTORO"; then
  SANITIZED=1
fi
export PASTORO_TEST_TRANSFER_CEILING_BYTES=$CEILING_BYTES
export PASTORO_TEST_SLOW_OWNER_SECONDS=$READ_BOUND_S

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

# wait_match FILE REGEX SECONDS: waits until a line of FILE matches REGEX (grep -E).
wait_match() {
  local end=$((SECONDS + $3))
  until grep -qE -- "$2" "$1" 2>/dev/null; do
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

# status_kib FIELD: a memory figure of the program from /proc/PID/status (VmRSS, VmHWM), in KiB.
status_kib() {
  local key value rest
  while read -r key value rest; do
    [ "$key" = "$1:" ] && { echo "$value"; return 0; }
  done <"/proc/$PASTORO_PID/status"
  echo 0
}

mib() { echo $(($1 / 1024)); }

# start_meters NAME: pings the main window and samples the program's resident memory until
# stop_meters.
start_meters() {
  PING_OUT="$E2E_HOME/ping.$1"
  RSS_OUT="$E2E_HOME/rss.$1"
  "$PING" "$win" 600 >"$PING_OUT" 2>&1 &
  PING_PID=$!
  E2E_PIDS+=("$PING_PID")
  (
    peak=0
    while kill -0 "$PASTORO_PID" 2>/dev/null; do
      rss=$(status_kib VmRSS)
      [ "$rss" -le "$peak" ] || { peak=$rss; echo "$peak" >"$RSS_OUT"; }
      sleep 0.02
    done
  ) &
  RSS_PID=$!
  E2E_PIDS+=("$RSS_PID")
  sleep 0.2
}

# stop_meters NAME: prints the probe's longest round trip and peak resident memory, and checks
# the round trip against the bound.
stop_meters() {
  kill -TERM "$PING_PID" "$RSS_PID" 2>/dev/null || true
  wait "$PING_PID" "$RSS_PID" 2>/dev/null || true
  local longest
  longest=$(sed -n 's/^longest_ms=\([0-9.]*\) .*/\1/p' "$PING_OUT")
  echo "$1: longest ping round trip ${longest:-?} ms ($(tail -n1 "$PING_OUT")), peak RSS" \
    "$(mib "$(cat "$RSS_OUT" 2>/dev/null || echo 0)") MiB"
  if [ -z "$longest" ]; then
    soft_fail "$1: the ping tool gave no figure: $(cat "$PING_OUT")"
  elif ! awk -v l="$longest" -v b="$PING_BOUND_MS" 'BEGIN {exit !(l < b)}'; then
    soft_fail "$1: a ping took $longest ms, the bound is $PING_BOUND_MS ms"
  fi
}

# start_owner [--limit SECONDS] MODE [ARGS]: a misbehaving owner takes the clipboard; sets
# OWNER_PID, OWNER_OUT.
owners=0
start_owner() {
  owners=$((owners + 1))
  OWNER_OUT="$E2E_HOME/owner.$owners"
  "$BAD_OWNER" "$@" >"$OWNER_OUT" 2>&1 &
  OWNER_PID=$!
  E2E_PIDS+=("$OWNER_PID")
  wait_line "$OWNER_OUT" "ready" 10 || fail "the owner '$*' did not take the clipboard: $(cat "$OWNER_OUT")"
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
  start_meters "$name"
  start_owner "$@"
  sleep "$PROBE_SECONDS"
  [ "$(clips_now)" -eq "$before" ] ||
    soft_fail "$name: $(($(clips_now) - before)) clip(s) captured from an owner that gave no text"
  stop_owner
  back_to_minimised "$name" || true
  expect_capture "$name" "copied after the $name owner"
  stop_meters "$name"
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
  start_meters flood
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
  stop_meters flood
  stop_owner
}

# clipboard_as TARGET: what the clipboard's owner answers for TARGET (nothing when refused).
clipboard_as() { timeout 5 xclip -o -selection clipboard -t "$1" 2>/dev/null || true; }

# wait_offer NAME TEXT: waits until the clipboard reads back TEXT (Pastoro's own offer).
wait_offer() {
  local end=$((SECONDS + 5))
  until [ "$(clipboard_as UTF8_STRING)" = "$2" ]; do
    if [ $SECONDS -gt $end ]; then
      soft_fail "$1: the clipboard offers '$(clipboard_as UTF8_STRING)', not '$2'" \
        "(targets: $(clipboard_as TARGETS | tr '\n' ' '))"
      return 1
    fi
    sleep 0.1
  done
}

# expect_offer NAME TEXT: Pastoro offers TEXT (buffer 0) and offers only targets it answers
# right: UTF8_STRING and text/plain;charset=utf-8 in UTF-8, STRING in Latin-1 only when the
# text is all Latin-1, never TEXT or COMPOUND_TEXT.
expect_offer() {
  local name=$1 text=$2 targets latin1=""
  wait_offer "$name" "$text" || return 0
  targets=$(clipboard_as TARGETS | tr '\n' ' ')
  echo "$name: Pastoro offers $targets"
  latin1=$(printf '%s' "$text" | iconv -f UTF-8 -t LATIN1 2>/dev/null | od -An -tx1) || latin1=""
  for target in UTF8_STRING 'text/plain;charset=utf-8'; do
    grep -qw -- "$target" <<<"$targets" || soft_fail "$name: $target is not offered"
    [ "$(clipboard_as "$target")" = "$text" ] || soft_fail "$name: $target answers '$(clipboard_as "$target")'"
  done
  if [ -n "$latin1" ]; then
    grep -qw STRING <<<"$targets" || soft_fail "$name: STRING is not offered for a Latin-1 text"
    [ "$(clipboard_as STRING | od -An -tx1)" = "$latin1" ] || soft_fail "$name: STRING is not the text in Latin-1"
  elif grep -qw STRING <<<"$targets"; then
    soft_fail "$name: STRING is offered for a text Latin-1 cannot hold"
  fi
  for target in TEXT COMPOUND_TEXT; do
    ! grep -qw "$target" <<<"$targets" || soft_fail "$name: $target is offered"
  done
}

# release_probe NAME TEXT: a normal copy, after which its owner sets the clipboard to None (as
# gvim does on quit): one clip and no more, and Pastoro offers buffer 0 again.
release_probe() {
  local name=$1 before
  back_to_minimised "$name" || true
  before=$(clips_now)
  start_meters "$name"
  start_owner release "$2"
  wait_line "$OWNER_OUT" released 10 || soft_fail "$name: the owner never gave its text"
  sleep 1.5
  [ "$(clips_now)" -eq $((before + 1)) ] ||
    soft_fail "$name: $(($(clips_now) - before)) clips from one copy released to None"
  expect_offer "$name" "$2"
  stop_owner
  stop_meters "$name"
}

# slow_probe: an owner that answers only after 8 s is waited for and captured.
slow_probe() {
  local before started
  back_to_minimised slow || true
  before=$(clips_now)
  start_meters slow
  started=$EPOCHREALTIME
  start_owner slow 8 "answered after 8 s"
  if wait_clips_above "$before" 20; then
    echo "slow: captured $(since "$started") s after the owner took the clipboard"
  else
    soft_fail "slow: an owner that answers after 8 s was not captured"
  fi
  stop_owner
  wait_offer slow "answered after 8 s" || true  # buffer 0 holds the text, offered again
  stop_meters slow
}

# slow_quit_probe: an owner that would answer after 8 s but quits at 3 s: nothing captured,
# nothing offered in its place.
slow_quit_probe() {
  local before
  back_to_minimised slow-quit || true
  before=$(clips_now)
  start_meters slow-quit
  start_owner --limit 3 slow 8 "never given"
  wait "$OWNER_PID" 2>/dev/null || true
  sleep 2
  [ "$(clips_now)" -eq "$before" ] ||
    soft_fail "slow-quit: $(($(clips_now) - before)) clip(s) from an owner that quit unread"
  [ -z "$(clipboard_as UTF8_STRING)" ] ||
    soft_fail "slow-quit: the clipboard offers '$(clipboard_as UTF8_STRING)' after its owner quit unread"
  expect_capture slow-quit "copied after the slow-quit owner"
  stop_meters slow-quit
}

# gone_figure FIELD: a figure from the owner's "requestor gone after N chunks, B bytes, T ms".
gone_figure() {
  sed -n "s/^requestor gone after \([0-9]*\) chunks, \([0-9]*\) bytes, \([0-9]*\) ms$/\\$1/p" \
    "$OWNER_OUT"
}

# incr_probe NAME MODE ARGS...: an INCR transfer the program must give up while its owner
# stays; nothing is captured; then a normal copy. Sets GONE_CHUNKS, GONE_BYTES, GONE_MS.
incr_probe() {
  local name=$1 before
  shift
  back_to_minimised "$name" || true
  before=$(clips_now)
  start_meters "$name"
  start_owner "$@"
  GONE_CHUNKS="" GONE_BYTES="" GONE_MS=""
  if wait_match "$OWNER_OUT" "^requestor gone|^still taken" $((READ_BOUND_S + 15)) &&
    grep -q "^requestor gone" "$OWNER_OUT"; then
    GONE_CHUNKS=$(gone_figure 1) GONE_BYTES=$(gone_figure 2) GONE_MS=$(gone_figure 3)
    echo "$name: given up after $GONE_CHUNKS chunk(s), $GONE_BYTES bytes, $GONE_MS ms"
  else
    soft_fail "$name: the transfer was not given up: $(tr '\n' ' ' <"$OWNER_OUT")"
  fi
  sleep 0.5
  [ "$(clips_now)" -eq "$before" ] ||
    soft_fail "$name: $(($(clips_now) - before)) clip(s) from a transfer given up"
  expect_capture "$name" "copied after the $name owner"
  stop_owner
  stop_meters "$name"
}

# The pieces pass the ceiling: given up there, and the memory they took is bounded.
incr_endless_probe() {
  local hwm limit
  incr_probe incr-endless incr-endless "$MIB" "$ENDLESS_MOST_BYTES"
  if [ -n "$GONE_BYTES" ] && { [ "$GONE_BYTES" -lt "$CEILING_BYTES" ] ||
    [ "$GONE_BYTES" -gt $((CEILING_BYTES + 2 * MIB)) ]; }; then
    soft_fail "incr-endless: given up after $GONE_BYTES bytes, the ceiling is $CEILING_BYTES"
  fi
  hwm=$(status_kib VmHWM)
  limit=$((CEILING_BYTES / 1024 + RSS_MARGIN_MIB * 1024))
  echo "incr-endless: the program's peak RSS so far (VmHWM) $(mib "$hwm") MiB; ceiling" \
    "$((CEILING_BYTES / MIB)) MiB + margin $RSS_MARGIN_MIB MiB${SANITIZED:+ (not checked: sanitized build)}"
  [ -n "$SANITIZED" ] || [ "$hwm" -lt "$limit" ] || soft_fail "incr-endless: peak RSS $(mib "$hwm") MiB"
}

# An announced size above the ceiling is refused before any piece is taken.
incr_oversize_probe() {
  incr_probe incr-oversize incr-endless 4294967295 "$ENDLESS_MOST_BYTES"
  [ -z "$GONE_CHUNKS" ] || [ "$GONE_CHUNKS" -le 1 ] ||
    soft_fail "incr-oversize: $GONE_CHUNKS chunks taken of a transfer announced too large"
  [ -z "$GONE_MS" ] || echo "incr-oversize: refused $GONE_MS ms after the announcement"
}

# Pieces that keep coming, slowly: the read ends at its bound, not reset by each piece.
incr_trickle_probe() {
  incr_probe incr-trickle incr-trickle 200
  [ -z "$GONE_MS" ] || [ "$GONE_MS" -ge $((READ_BOUND_S * 1000 - 1000)) ] ||
    soft_fail "incr-trickle: given up after $GONE_MS ms, before the bound of $READ_BOUND_S s"
}

# compound_probe: an owner that offers only COMPOUND_TEXT is captured, its text decoded.
compound_probe() {
  local before text="Grüße – ☃ naïve"
  back_to_minimised compound || true
  before=$(clips_now)
  start_meters compound
  start_owner compound "$text"
  wait_clips_above "$before" 10 || soft_fail "compound: an owner offering only COMPOUND_TEXT was not captured"
  stop_owner
  wait_offer compound "$text" || true  # buffer 0 holds the text, offered again
  stop_meters compound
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
start_meters idle
sleep 1
stop_meters idle

owner_probe silent silent
owner_probe incr-die incr-die "$INCR_BYTES"
grep -qx "incr started" "$OWNER_OUT" ||
  soft_fail "incr-die: the program never asked for the text, so no transfer was started"
echo "incr-die: the owner said: $(tr '\n' ' ' <"$OWNER_OUT")"
release_probe release-latin1 "released: café"
release_probe release-utf8 "released: 5 € ☃"
slow_probe
slow_quit_probe
incr_endless_probe
incr_oversize_probe
incr_trickle_probe
compound_probe
flood_probe

kill -0 "$PASTORO_PID" 2>/dev/null || fail "the program stopped"
[ ${#failures[@]} -eq 0 ] || fail "${#failures[@]} check(s) failed"
pass "the window kept answering and nothing was lost or taken wrongly through owners that" \
  "never answer, die mid-transfer, release to None, answer late, send without end or too much," \
  "offer only COMPOUND_TEXT, or flood"

#!/usr/bin/env bash
# The command line talks to the running copy: --list, --read, --copy, --show and --quit with
# their exit codes; a copy whose start-up message waits says it is starting; 1,100 idle
# connections leave the socket open and --list answered; a 50 MB --read arrives whole while
# the window keeps answering _NET_WM_PING; a --read that takes nothing is dropped and its
# memory given back; a socket and a lock left by a killed copy (or a link at the lock's name)
# are taken over; as root, another user's client and a client talking to another user's copy
# are refused.
# Usage: remote.sh PASTORO PING
PASTORO=$1
PING=$2
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
export LC_ALL=C.UTF-8

PING_BOUND_MS=100
# Debian's soft limit of descriptors, whatever the runner's: the idle connections below are
# more than the copy could take.
ulimit -Sn 1024
IDLE_CONNECTIONS=1100
STALL_DROP_BOUND_S=20
STALLED_READERS=20

# The sockets go into a runtime folder of the test's own.
RUN=$(mktemp -d)
OTHERS=$(mktemp -d)  # the other user's folders
chmod 0711 "$OTHERS"
trap 'e2e_cleanup; rm -rf "$RUN" "$OTHERS"' EXIT
export XDG_RUNTIME_DIR=$RUN

# cli ARGS...: runs the client for the test's program directory; sets RC, OUT, ERR (files).
OUT=$E2E_HOME/cli.out
ERR=$E2E_HOME/cli.err
cli() {
  RC=0
  "$PASTORO" --home "$E2E_HOME" "$@" >"$OUT" 2>"$ERR" || RC=$?
}
expect_rc() {
  [ "$RC" -eq "$1" ] || fail "$2: exit code $RC, wanted $1 ($(cat "$ERR"))"
}
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# hold_idle SOCKET COUNT: holds COUNT connections that send nothing, in the background (raising
# its own descriptor limit); sets HOLDER_PID once all are connected.
hold_idle() {
  local ready=$E2E_HOME/holder.ready
  rm -f "$ready"
  python3 - "$1" "$2" "$ready" <<'EOF' &
import resource, socket, sys, time
path, count, ready = sys.argv[1], int(sys.argv[2]), sys.argv[3]
soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, count + 100), hard))
held = []
for _ in range(count):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.connect(path)
    held.append(s)
open(ready, "w").write(str(len(held)))
time.sleep(600)
EOF
  HOLDER_PID=$!
  E2E_PIDS+=("$HOLDER_PID")
  for _ in $(seq 1 200); do
    [ -s "$ready" ] && return 0
    sleep 0.05
  done
  fail "the idle connections were not made"
}

# A copy whose start-up message waits for an answer (its settings file is a link to /dev/zero)
# already holds the lock: the command line hears that it is starting, and nothing is done.
starting_home=$E2E_HOME/starting
mkdir "$starting_home"
ln -s /dev/zero "$starting_home/Pastoro.fil"
"$PASTORO" --home "$starting_home" >/dev/null 2>&1 &
starting_pid=$!
E2E_PIDS+=("$starting_pid")
box=$(window_of "$starting_pid") || fail "the start-up message did not show"
for request in --quit --list; do
  RC=0
  "$PASTORO" --home "$starting_home" "$request" >"$OUT" 2>"$ERR" || RC=$?
  expect_rc 4 "$request while the start-up message waits"
  grep -q "still starting" "$ERR" || fail "$request was told: $(cat "$ERR")"
  [ ! -s "$OUT" ] || fail "$request printed something while starting"
done
kill -0 "$starting_pid" || fail "--quit ended a copy that was still starting"
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
xdotool key Return
for _ in $(seq 1 100); do
  RC=0
  "$PASTORO" --home "$starting_home" --quit >"$OUT" 2>"$ERR" || RC=$?
  [ "$RC" -eq 4 ] || break
  sleep 0.05
done
expect_rc 0 "--quit once the window is up"
wait_gone "$starting_pid" 10 || fail "--quit did not end the copy once it had started"
pass "while a start-up message waits, commands are told the copy is starting (4)"

cli --read 0
expect_rc 1 "--read with no copy running"
grep -qF "$E2E_HOME" "$ERR" || fail "the message does not name the directory: $(cat "$ERR")"
[ ! -s "$OUT" ] || fail "text on stdout although no copy is running"
cli --read 18
expect_rc 3 "--read 18"
cli --read
expect_rc 2 "--read without a number"
"$PASTORO" --help | grep -q -- "--read N" || fail "--help does not list the commands"
pass "no copy running: 1, not a buffer: 3, bad usage: 2, --help lists the commands"

copy_settled "there at start"
start_pastoro
win=$(window_of "$PASTORO_PID") || fail "no main window"
wait_title "$win" "Pastoro 2.10" || fail "title"
sleep 1.2
minimise_now "$win"

long=$(printf 'x%.0s' $(seq 1 70))
mixed=$'line one\r\n\tline two \xF0\x9F\x98\x80'
copy_settled "$long"
wait_title "$win" "Clips:  1" 5 || fail "the first text was not captured"
copy_settled "alpha"
wait_title "$win" "Clips:  2" 5 || fail "the second text was not captured"
copy "$mixed"
wait_title "$win" "Clips:  3" 5 || fail "the third text was not captured"

cli --list
expect_rc 0 "--list"
[ "$(wc -l <"$OUT")" -eq 18 ] || fail "--list gave $(wc -l <"$OUT") lines, wanted 18"
expected_list=$(printf '0\t21\tline one\n1\t5\talpha\n2\t70\t%s\xE2\x80\xA6\n3\t14\tthere at start\n4\t0\t' "${long:0:60}")
[ "$(head -n5 "$OUT")" = "$expected_list" ] || fail "--list shows: $(head -n5 "$OUT" | cat -A)"
[ ! -s "$ERR" ] || fail "--list wrote to stderr: $(cat "$ERR")"
pass "--list shows the three texts with their lengths in characters"

socket=$(ls "$RUN"/pastoro-*.socket)
hold_idle "$socket" "$IDLE_CONNECTIONS"
t0=$EPOCHREALTIME
cli --list
t1=$EPOCHREALTIME
expect_rc 0 "--list with $IDLE_CONNECTIONS idle connections"
[ "$(wc -l <"$OUT")" -eq 18 ] || fail "--list with idle connections gave $(wc -l <"$OUT") lines"
[ -S "$socket" ] || fail "the socket is gone after $IDLE_CONNECTIONS idle connections"
descriptors=$(find "/proc/$PASTORO_PID/fd" -mindepth 1 | wc -l)
awk -v a="$t0" -v b="$t1" -v d="$descriptors" -v h="$(cat "$E2E_HOME/holder.ready")" \
  'BEGIN {printf "figure: %d idle connections held: --list in %.0f ms, pastoro holds %d descriptors\n", h, (b - a) * 1000, d}'
kill "$HOLDER_PID"
wait "$HOLDER_PID" 2>/dev/null || true
cli --list
expect_rc 0 "--list after the idle connections"
pass "$IDLE_CONNECTIONS idle connections under a limit of 1,024 descriptors: the socket stays, --list answers"

cli --read 0
expect_rc 0 "--read 0"
printf '%s' "$mixed" | cmp -s - "$OUT" || fail "--read 0 gave: $(cat -A "$OUT")"
# The client opens no display: it works without one.
DISPLAY= WAYLAND_DISPLAY= QT_QPA_PLATFORM=xcb cli --read 1
[ "$(cat "$OUT")" = alpha ] || fail "--read 1 without a display gave '$(cat "$OUT")' ($(cat "$ERR"))"
pass "--read gives the buffers byte for byte (CR LF, tab and emoji included), without a display"

cli --copy 2
expect_rc 0 "--copy 2"
[ ! -s "$OUT" ] || fail "--copy printed something"
got=""
for _ in $(seq 1 50); do
  got=$(xclip -selection clipboard -o 2>/dev/null || true)
  [ "$got" = "$long" ] && break
  sleep 0.1
done
[ "$got" = "$long" ] || fail "after --copy 2 the clipboard holds '$got'"
pass "--copy 2 puts buffer 2 on the clipboard"

cli --copy 17
expect_rc 1 "--copy of an empty buffer"
grep -q "holds no text" "$ERR" || fail "--copy 17 said '$(cat "$ERR")'"
[ "$(xclip -selection clipboard -o 2>/dev/null)" = "$long" ] || fail "--copy 17 emptied the clipboard"
pass "--copy of an empty buffer is refused (1) and leaves the clipboard as it was"

# A 50 MB text, lines of mixed characters.
big=$E2E_HOME/big.txt
python3 -c '
import sys
line = "fifty megabytes \u00e9\u20ac\U0001F600 " * 3 + "\n"
data = (line * (50 * 1024 * 1024 // len(line.encode()) + 1)).encode()[: 50 * 1024 * 1024]
while data[-1] & 0xC0 == 0x80 or data[-1] >= 0xC0:
    data = data[:-1]  # no character cut in half at the end
sys.stdout.buffer.write(data)' >"$big"
big_length=$(python3 -c 'import sys; print(len(open(sys.argv[1], encoding="utf-8").read()))' "$big")
xclip -selection clipboard -i <"$big"
for _ in $(seq 1 200); do
  cli --list
  [ "$(head -n1 "$OUT" | cut -f2)" = "$big_length" ] && break
  sleep 0.1
done
[ "$(head -n1 "$OUT" | cut -f2)" = "$big_length" ] || fail "the 50 MB text was not captured"

cli --show
expect_rc 0 "--show"
until_state "$win" Normal || fail "--show did not restore the window"
for _ in $(seq 1 50); do
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ] && break
  sleep 0.05
done
[ "$(xdotool getactivewindow 2>/dev/null)" = "$win" ] || fail "--show did not raise the window"
pass "--show restores and raises the window"
sleep 1

ping_out=$E2E_HOME/ping.out
"$PING" "$win" 600 >"$ping_out" 2>&1 &
ping_pid=$!
E2E_PIDS+=("$ping_pid")
sleep 0.3
t0=$EPOCHREALTIME
cli --read 0
t1=$EPOCHREALTIME
sleep 0.3
kill -TERM "$ping_pid" 2>/dev/null || true
wait "$ping_pid" 2>/dev/null || true
expect_rc 0 "--read of 50 MB"
cmp -s "$big" "$OUT" || fail "the 50 MB text did not arrive whole ($(wc -c <"$OUT") bytes)"
longest=$(sed -n 's/^longest_ms=\([0-9.]*\) .*/\1/p' "$ping_out")
awk -v a="$t0" -v b="$t1" -v n="$(wc -c <"$big")" \
  'BEGIN {printf "50 MB --read: %.0f ms, %.0f MB/s\n", (b - a) * 1000, n / 1048576 / (b - a)}'
echo "longest ping round trip during it: ${longest:-?} ms ($(tail -n1 "$ping_out"))"
[ -n "$longest" ] || fail "the ping tool gave no figure: $(cat "$ping_out")"
awk -v l="$longest" -v b="$PING_BOUND_MS" 'BEGIN {exit !(l < b)}' ||
  fail "a ping took $longest ms during the 50 MB read, the bound is $PING_BOUND_MS ms"
pass "a 50 MB --read arrives whole while the window keeps answering"

# Pastoro's own copy of that text is served whole to another program (in pieces, by INCR).
cli --copy 0
expect_rc 0 "--copy of 50 MB"
timeout 60 xclip -selection clipboard -o >"$E2E_HOME/pasted" 2>/dev/null || true
cmp -s "$big" "$E2E_HOME/pasted" || fail "xclip -o read $(wc -c <"$E2E_HOME/pasted") bytes of Pastoro's 50 MB copy"
pass "Pastoro's own copy of 50 MB reads back whole in another program"

# --reads of the 50 MB buffer whose clients take nothing: dropped, their memory given back.
rss_before=$(rss_kb "$PASTORO_PID")
stalled_out=$E2E_HOME/stalled.out
python3 - "$socket" "$STALLED_READERS" "$STALL_DROP_BOUND_S" >"$stalled_out" <<'EOF' &
import select, socket, sys, time
path, count, bound = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
watch = select.poll()
readers = []
for _ in range(count):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.connect(path)
    s.send(b"pastoro/1 read 0\n")
    watch.register(s, select.POLLRDHUP)
    readers.append(s)
began = time.monotonic()
left = count
while left > 0 and time.monotonic() - began < bound + 5:
    for fd, _ in watch.poll(1000):
        watch.unregister(fd)
        left -= 1
print("%.1f" % (time.monotonic() - began) if left == 0 else "never (%d kept)" % left)
EOF
stalled_pid=$!
E2E_PIDS+=("$stalled_pid")
sleep 3
rss_during=$(rss_kb "$PASTORO_PID")
wait "$stalled_pid" || fail "the stalled reader's watch failed"
sleep 1
rss_after=$(rss_kb "$PASTORO_PID")
dropped_after=$(cat "$stalled_out")
echo "figure: $STALLED_READERS --reads taking nothing all dropped after ${dropped_after} s; VmRSS before ${rss_before} kB, during ${rss_during} kB, after ${rss_after} kB"
[ "${dropped_after%% *}" != never ] || fail "--reads that take nothing were kept: $dropped_after"
awk -v t="$dropped_after" -v b="$STALL_DROP_BOUND_S" 'BEGIN {exit !(t <= b)}' ||
  fail "the stalled --reads were dropped after $dropped_after s"
if sanitized "$PASTORO"; then
  # AddressSanitizer's allocator pads and keeps freed memory: the sizes mean nothing there.
  echo "resident sizes not compared under AddressSanitizer"
else
  # At most 1 MiB each: the reply's bound in the socket, and the piece being made.
  [ $((rss_during - rss_before)) -lt $((STALLED_READERS * 1024)) ] ||
    fail "the stalled --reads held $((rss_during - rss_before)) kB"
  [ $((rss_after - rss_before)) -lt 4096 ] ||
    fail "after the drop VmRSS is $((rss_after - rss_before)) kB more"
fi
cli --list
expect_rc 0 "--list after the stalled --reads"
pass "--reads that take nothing are dropped within $STALL_DROP_BOUND_S s, hold little meanwhile and give it back"

# Another user. The socket's folder is opened to others only now (the copy checked it was
# private when it started), and the other user's client finds the socket through a link in a
# private folder of its own: only the socket's own mode stands in the way.
if [ "$(id -u)" -eq 0 ]; then
  socket=$(ls "$RUN"/pastoro-*.socket)
  [ "$(stat -c %a "$socket")" = 600 ] || fail "the socket's mode is $(stat -c %a "$socket")"
  chmod 0711 "$RUN"
  as_nobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
  runnable_by nobody "$PASTORO"
  nobody_pastoro=$RUNNABLE
  nobody_run=$OTHERS/run
  mkdir -m 0700 "$nobody_run" && chown nobody:nogroup "$nobody_run"
  ln -s "$socket" "$nobody_run/$(basename "$socket")"
  RC=0
  as_nobody env XDG_RUNTIME_DIR="$nobody_run" HOME="$nobody_run" \
    "$nobody_pastoro" --home "$E2E_HOME" --read 0 >"$OUT" 2>"$ERR" || RC=$?
  expect_rc 1 "another user's --read"
  grep -q "another user's" "$ERR" || fail "another user's client was told: $(cat "$ERR")"
  [ ! -s "$OUT" ] || fail "another user's client got text"
  chmod 0700 "$RUN"
  pass "another user's client cannot connect (socket mode 0600)"

  # A copy run by nobody, and a link to its socket in this user's folder: the connection
  # gets through (root may open any file), and the copy refuses the peer by its user id.
  nobody_home=$OTHERS/home
  mkdir -m 0700 "$nobody_home" && chown nobody:nogroup "$nobody_home"
  as_nobody env XDG_RUNTIME_DIR="$nobody_run" HOME="$nobody_run" \
    "$nobody_pastoro" --home "$nobody_home" >"$OTHERS/nobody.log" 2>&1 &
  E2E_PIDS+=("$!")
  their_socket=""
  for _ in $(seq 1 200); do
    their_socket=$(ls "$nobody_run"/pastoro-*.socket 2>/dev/null | grep -v "$(basename "$socket")" || true)
    [ -n "$their_socket" ] && break
    sleep 0.05
  done
  [ -n "$their_socket" ] || fail "nobody's copy made no socket: $(cat "$OTHERS/nobody.log")"
  ln -s "$their_socket" "$RUN/$(basename "$their_socket")"
  RC=0
  "$PASTORO" --home "$nobody_home" --read 0 >"$OUT" 2>"$ERR" || RC=$?
  expect_rc 1 "--read from another user's copy"
  grep -q "another user's" "$ERR" || fail "the copy of another user answered: $(cat "$ERR")"
  [ ! -s "$OUT" ] || fail "another user's copy gave text"
  rm "$RUN/$(basename "$their_socket")"
  pass "a copy refuses a client of another user id (SO_PEERCRED)"
else
  echo "skipped: the other-user checks need root (setpriv)"
fi

# A killed copy leaves its socket and its lock; the next copy takes them over, and a link at
# the lock's name as well, without writing where it points.
kill -9 "$PASTORO_PID"
wait_gone "$PASTORO_PID" 5 || fail "the killed copy lingers"
[ -S "$socket" ] || fail "the killed copy left no socket to take over"
cli --read 0
expect_rc 1 "--read after the copy was killed"
lock=$(ls "$RUN"/pastoro-*.lock)
echo "not a lock" >"$E2E_HOME/lock-target"
ln -sf "$E2E_HOME/lock-target" "$lock"
start_pastoro
win=$(window_of "$PASTORO_PID") || fail "no main window after the restart"
wait_title "$win" "Pastoro 2.10" || fail "title after the restart"
cli --list
expect_rc 0 "--list after a killed copy"
[ -f "$lock" ] && [ ! -L "$lock" ] || fail "the lock is no plain file of its own"
[ "$(cat "$E2E_HOME/lock-target")" = "not a lock" ] || fail "the link's target was written"
pass "a socket left by a killed copy, and a link at the lock's name, are taken over"

rm -f "$E2E_HOME/Pastoro.fil"
cli --quit
expect_rc 0 "--quit"
wait_gone "$PASTORO_PID" 10 || fail "--quit did not end the program"
rc=0
wait "$PASTORO_PID" || rc=$?
[ "$rc" -eq 0 ] || fail "the program ended with $rc after --quit"
[ "$(wc -l <"$E2E_HOME/Pastoro.fil")" -eq 32 ] || fail "--quit did not save the settings"
[ ! -e "$socket" ] || fail "the socket stayed after --quit"
cli --show
expect_rc 1 "--show after --quit"
pass "--quit saves the settings and ends; then no copy is running"

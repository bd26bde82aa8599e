# Start, one copy only (a second start raises the first), a killed copy does not block, File Exit saves the options.
PASTORO=$1
source "$(dirname "$0")/../../scripts/e2e/lib.sh"

start_pastoro
first=$PASTORO_PID
win=$(window_of "$first") || fail "no main window"
wait_title "$win" "Pastoro 2.10" || fail "title"
[ -f "$E2E_HOME/Pastoro.fil" ] || fail "Pastoro.fil not written"
[ "$(wc -l < "$E2E_HOME/Pastoro.fil")" -eq 32 ] || fail "Pastoro.fil should have 32 lines"
[ "$(head -n1 "$E2E_HOME/Pastoro.fil")" = $'.main\r' ] || fail "header"
pass "first start writes Pastoro.fil and shows the title"

# The window as the user sees it, frame included, takes 70 % of the screen, centred.
sleep 1
read -r left right top bottom < <(xprop -id "$win" _NET_FRAME_EXTENTS | tr -d ',' | awk '{print $3, $4, $5, $6}')
info=$(xwininfo -id "$win")
x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
read -r screen_w screen_h < <(xwininfo -root | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}')
frame_w=$((w + left + right)); frame_h=$((h + top + bottom))
near() { [ $(( $1 - $2 )) -le 1 ] && [ $(( $2 - $1 )) -le 1 ]; }
near "$frame_w" $((screen_w * 7 / 10)) && near "$frame_h" $((screen_h * 7 / 10)) ||
  fail "frame ${frame_w}x${frame_h} is not 70 % of ${screen_w}x${screen_h}"
near $((x - left)) $(((screen_w - frame_w) / 2)) && near $((y - top)) $(((screen_h - frame_h) / 2)) ||
  fail "frame at $((x - left)),$((y - top)) is not centred"
pass "the framed window takes 70 % of the screen, centred"

# A second start from a launcher (no terminal) brings up the first copy's window and ends at
# once, saying why on stderr.
xdotool windowminimize --sync "$win" >/dev/null 2>&1 || true
started=$(date +%s%N)
"$PASTORO" --home "$E2E_HOME" </dev/null >/dev/null 2>"$E2E_HOME/second.log" &
second=$!
E2E_PIDS+=("$second")
wait_gone "$second" 2 || fail "the second copy did not end within 2 s"
took=$((($(date +%s%N) - started) / 1000000))
[ "$took" -le 2000 ] || fail "the second copy took $took ms to end"
wait "$second" 2>/dev/null && fail "the second copy exited with 0" || true
grep -q "You may only run one copy of Pastoro 2.10" "$E2E_HOME/second.log" ||
  fail "the second copy said nothing on stderr: $(cat "$E2E_HOME/second.log")"
active=""
for _ in $(seq 1 40); do
  active=$(printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}')")
  [ "$active" = "$win" ] && break
  sleep 0.05
done
[ "$active" = "$win" ] || fail "the first copy's window is not the active one ($active, not $win)"
pass "a second start raises the first copy's window and ends in ${took} ms"

# Where the first copy cannot be reached the second shows its message and waits for OK.
# The first copy's listening socket: one of its descriptors' inodes in /proc/net/unix.
socket=""
for inode in $(find "/proc/$first/fd" -lname 'socket:*' -printf '%l\n' 2>/dev/null | tr -dc '0-9\n'); do
  socket=$(awk -v inode="$inode" '$7 == inode && $8 ~ /pastoro-.*[.]socket$/ {print $8}' /proc/net/unix)
  [ -n "$socket" ] && break
done
[ -n "$socket" ] || fail "no socket of the first copy found"
mv "$socket" "$socket.hidden"
start_pastoro
second=$PASTORO_PID
# The message box waits for OK: press Return in it until the copy ends.
seen=""
for _ in $(seq 1 100); do
  kill -0 "$second" 2>/dev/null || break
  box=$(xdotool search --all --onlyvisible --pid "$second" --name 'Pastoro' 2>/dev/null | head -n1 || true)
  if [ -n "$box" ]; then
    seen=$(xdotool getwindowname "$box" 2>/dev/null || true)
    xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
    xdotool key Return >/dev/null 2>&1 || true
  fi
  sleep 0.1
done
mv "$socket.hidden" "$socket"
wait_gone "$second" 10 || fail "the second copy kept running"
[ "$seen" = "Pastoro 2.10" ] || fail "the second copy showed no message box: $(cat "$E2E_HOME/stderr.log")"
wait "$second" 2>/dev/null && fail "the second copy exited with 0" || true
kill -0 "$first" || fail "the first copy ended"
pass "a second copy that cannot reach the first shows its message and ends"

kill -9 "$first"
wait_gone "$first" 5
start_pastoro
third=$PASTORO_PID
win=$(window_of "$third") || fail "no window after kill -9 of the first copy"
wait_title "$win" "Pastoro 2.10" || fail "title after restart"
pass "a killed copy does not block the next start"

# Options, Ring bell (toggled by the keyboard), then File Exit.
menu_key "$win" o r
sleep 0.3
menu_key "$win" f e
wait_gone "$third" 10 || fail "File Exit did not end the program"
line17=$(sed -n 18p "$E2E_HOME/Pastoro.fil" | tr -d '\r')
[ "$line17" = "1" ] || fail "element 16 should be 1 after toggling Ring bell, is '$line17'"
pass "File Exit writes the toggled option"

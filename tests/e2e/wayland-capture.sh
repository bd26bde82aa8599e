#!/usr/bin/env bash
# The real program on a Wayland desktop (headless sway with XWayland): started through sway and
# left inactive on another workspace, it captures what native programs (wl-copy) copy, a quick
# series whole and in order, a 10 MB text whole while the window keeps answering, never a
# secret; its own Copy reads back whole in wl-paste. The primary selection is captured once
# settled, only with Capture selection checked.
# Usage: wayland-capture.sh PASTORO PASTORO_WL_CLIP PASTORO_PING   (under scripts/e2e/with-sway)
PASTORO=$1
WL_CLIP=$2
PING=$3
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
command -v wl-copy >/dev/null || { echo "wl-clipboard is not installed; skipped"; exit 77; }
wl-copy() { command wl-copy "$@" >/dev/null 2>&1; }
# The longest ping round trip allowed while a 10 MB text arrives. The sanitizer build runs the
# same work several times slower; the bound is the product's in the normal build.
bound_ms=100
sanitized "$PASTORO" && bound_ms=400

# The main window's title as sway shows it.
sway_title() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("name") and (node["name"].startswith("Clips:") or node["name"] == "Pastoro 2.10"):
        print(node["name"]); return True
    return any(walk(child) for child in node.get("nodes", []) + node.get("floating_nodes", []))
walk(json.load(sys.stdin))'
}
wait_sway_title() {
  local want=$1 end=$((SECONDS + ${2:-10}))
  while [ $SECONDS -le $end ]; do
    [ "$(sway_title)" = "$want" ] && return 0
    sleep 0.05
  done
  echo "title is '$(sway_title)', wanted '$want'" >&2
  return 1
}
buffer() { "$PASTORO" --home "$E2E_HOME" --read "$1"; }

# start_inactive HOME WORKSPACE: starts Pastoro through sway, then leaves it for WORKSPACE;
# sets PASTORO_PID.
start_inactive() {
  swaymsg exec "$PASTORO --home $1" >/dev/null
  wait_sway_title "Pastoro 2.10" 15 || fail "Pastoro did not start under sway"
  PASTORO_PID=
  for _ in $(seq 1 100); do
    PASTORO_PID=$(pgrep -f -n -- "--home $1\$" || true)
    [ -n "$PASTORO_PID" ] && break
    sleep 0.05
  done
  [ -n "$PASTORO_PID" ] || fail "no Pastoro process"
  E2E_PIDS+=("$PASTORO_PID")
  sleep 1.2
  swaymsg workspace "$2" >/dev/null
  sleep 0.5
}

start_inactive "$E2E_HOME" 2

wl-copy "one"
wait_sway_title "Clips:  1" 5 || fail "a wl-copy while inactive was not captured"
wl-copy "one"
sleep 1
[ "$(sway_title)" = "Clips:  1" ] || fail "the same text was captured twice"
pass "a native program's copy is captured once while Pastoro is inactive"

for i in $(seq 1 15); do
  wl-copy "series $i"
  sleep 0.05
done
wait_sway_title "Clips:  16" 10 || fail "the quick series was not captured whole"
for n in $(seq 0 14); do
  [ "$(buffer "$n")" = "series $((15 - n))" ] || fail "buffer $n is '$(buffer "$n")'"
done
pass "15 copies 50 ms apart are captured whole and in order"

# Taken from a fresh count: the seventeenth capture would restore the window.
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

before=$(sway_title)
"$WL_CLIP" set-secret "S3cret-$RANDOM" >/dev/null 2>&1 &
E2E_PIDS+=("$!")
sleep 1.5
[ "$(sway_title)" = "$before" ] || fail "a secret was captured"
pass "a secret offer is not captured"

wl-copy --primary "selected unasked"
sleep 1.5
[ "$(sway_title)" = "$before" ] || fail "the primary selection was captured with Capture selection off"
pass "the primary selection is not captured while Capture selection is off"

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
[ "$("$PASTORO" --home "$selecting_home" --read 0)" = "selected text" ] ||
  fail "buffer 0 is '$("$PASTORO" --home "$selecting_home" --read 0)'"
pass "with Capture selection checked, a settled primary selection is captured once"

#!/usr/bin/env bash
# The Wayland clipboard backend against a real compositor (headless sway, whose wlroots offers
# wlr-data-control), with wl-clipboard as the other programs: copies are seen and counted, a
# 10 MB text arrives whole, a password manager's secret is not fetched, and texts the backend
# offers read back in wl-paste, a 10 MB one too, while its event loop keeps turning.
# Usage: wayland-clipboard.sh PASTORO_WL_CLIP   (under scripts/e2e/with-sway)
TOOL=$1
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
command -v wl-copy >/dev/null || { echo "wl-clipboard is not installed; skipped"; exit 77; }

# The longest the event loop may go without running its 20 ms timer.
max_gap_ms=100

watch_out=$E2E_HOME/watch.out
"$TOOL" watch --hash --probe >"$watch_out" 2>&1 &
watch_pid=$!
E2E_PIDS+=("$watch_pid")
seen=0

# next_read [SECONDS]: sets READ to the next "read" line of the watcher after those taken.
next_read() {
  local end=$((SECONDS + ${1:-10})) n
  while [ $SECONDS -le $end ]; do
    n=$(grep -n '^read ' "$watch_out" | cut -d: -f1 | awk -v s="$seen" '$1 > s {print; exit}')
    if [ -n "$n" ]; then
      seen=$n
      READ=$(sed -n "${n}p" "$watch_out")
      return 0
    fi
    sleep 0.02
  done
  echo "no read; the watcher said: $(tail -n 3 "$watch_out")" >&2
  return 1
}
# The copying programs stay behind to serve; they must not hold the test's output open.
wl-copy() { command wl-copy "$@" >/dev/null 2>&1; }
field() { sed -n "s/.* $1=\([^ ]*\).*/\1/p" <<<"$2"; }
text_of() { sed 's/.* text=//' <<<"$1"; }
# changes: the change the newest read belongs to (reads are numbered by change).
changes() { grep '^read ' "$watch_out" | tail -n 1 | sed 's/.* change=\([0-9]*\).*/\1/'; }

# expect_read KIND [TEXT]: the next read is of KIND (and shows TEXT); sets READ.
expect_read() {
  next_read || fail "no read for a $1"
  [ "$(field kind "$READ")" = "$1" ] || fail "wanted a $1 read, got: $READ"
  if [ $# -ge 2 ]; then
    [ "$(text_of "$READ")" = "$2" ] || fail "wanted '$2', got: $READ"
  fi
}

for _ in $(seq 1 200); do
  grep -q '^ready ' "$watch_out" && break
  sleep 0.02
done
grep -q '^ready ' "$watch_out" || fail "the watcher did not start: $(cat "$watch_out")"
expect_read notext
[ "$(field change "$READ")" = 1 ] || fail "the content at start is not change 1: $READ"
pass "the empty clipboard at start reads as no text ($(head -n 1 "$watch_out"))"

printf 'copied in a Wayland program' | wl-copy
expect_read text 'copied in a Wayland program'
[ "$(field change "$READ")" = 2 ] || fail "the first copy is not change 2: $READ"
pass "a wl-copy text is seen"

before=$(changes)
printf 'twice' | wl-copy
expect_read text twice
printf 'twice' | wl-copy
expect_read text twice
[ "$(changes)" = $((before + 2)) ] || fail "the same text copied twice is not two changes"
pass "the same text copied twice counts twice"

before=$(changes)
for i in 1 2 3 4 5; do printf 'burst %s' "$i" | wl-copy; done
end=$((SECONDS + 10))
until [ "$(changes)" = $((before + 5)) ] || [ $SECONDS -gt $end ]; do sleep 0.02; done
[ "$(changes)" = $((before + 5)) ] || fail "a burst of 5 copies counted $(( $(changes) - before ))"
while next_read 3; do
  last=$READ
  [ "$(field change "$last")" = $((before + 5)) ] && break
done
[ "$(text_of "$last")" = 'burst 5' ] || fail "after a burst the last read is not the last copy: $last"
pass "a burst of 5 copies counts 5 and ends on the last"

big=$E2E_HOME/big.txt
# 7,864,320 random bytes are 10,485,760 characters of base64.
head -c 7864320 /dev/urandom | base64 -w 0 >"$big"
printf '\nlast line, after the 10 MB mark ü' >>"$big"
big_bytes=$(stat -c %s "$big")
big_md5=$(md5sum <"$big" | cut -d' ' -f1)
wl-copy <"$big"
expect_read text
[ "$(field bytes "$READ")" = "$big_bytes" ] || fail "the 10 MB text came cut: $READ"
[ "$(field md5 "$READ")" = "$big_md5" ] || fail "the 10 MB text came changed"
[ "$(field gap "$READ")" -le $max_gap_ms ] || fail "the event loop stalled reading 10 MB: $READ"
pass "a 10 MB text arrives whole ($big_bytes bytes; longest stall $(field gap "$READ") ms)"

secret="S3cret-$RANDOM-$RANDOM"
"$TOOL" set-secret "$secret" >"$E2E_HOME/secret.out" 2>&1 &
E2E_PIDS+=("$!")
expect_read secret
grep -q "$secret" "$watch_out" && fail "the secret was fetched"
pass "a secret offer reads as secret, its text not fetched"

printf '\x89PNG' | wl-copy --type image/png
expect_read notext
pass "an offer without text reads as no text"

wl-copy --clear
expect_read gone
pass "a cleared clipboard reads as its owner gone"

# offer_from_tool MODE ARG: the tool offers a text; waits until it owns the clipboard.
offer_from_tool() {
  tool_out=$E2E_HOME/tool-$RANDOM.out
  "$TOOL" "$1" "$2" --probe >"$tool_out" 2>&1 &
  tool_pid=$!
  E2E_PIDS+=("$tool_pid")
  for _ in $(seq 1 200); do
    grep -q '^ready ' "$tool_out" && break
    sleep 0.02
  done
  grep -q '^ready ' "$tool_out" || fail "the tool did not offer: $(cat "$tool_out")"
}
# replace_and_check_gap WHAT: another copy replaces the tool's, which leaves telling its stall.
replace_and_check_gap() {
  printf 'replaced' | wl-copy
  wait_gone "$tool_pid" 10 || fail "the tool did not see its content replaced"
  local gap
  gap=$(sed -n 's/^replaced gap=//p' "$tool_out")
  [ -n "$gap" ] && [ "$gap" -le $max_gap_ms ] ||
    fail "the event loop stalled serving $1: $(cat "$tool_out")"
  echo "$gap"
}

offer_from_tool set 'set by Pastoro, ünïcödé'
[ "$(wl-paste -n)" = 'set by Pastoro, ünïcödé' ] || fail "wl-paste did not read the tool's text"
expect_read text 'set by Pastoro, ünïcödé'
replace_and_check_gap "a short text" >/dev/null
pass "wl-paste reads a text the backend offers"

offer_from_tool set-file "$big"
wl-paste -n >"$E2E_HOME/pasted.txt" || fail "wl-paste failed on 10 MB"
cmp -s "$big" "$E2E_HOME/pasted.txt" || fail "wl-paste read the 10 MB text differently"
gap=$(replace_and_check_gap "10 MB")
pass "wl-paste reads a 10 MB text the backend offers (longest stall $gap ms)"

# Pastoro reads back its own copies on the same event loop that serves them.
self_out=$E2E_HOME/self.out
"$TOOL" watch --hash --probe --set-file "$big" >"$self_out" 2>&1 &
self_pid=$!
E2E_PIDS+=("$self_pid")
for _ in $(seq 1 500); do
  grep -q '^read change=2 ' "$self_out" && break
  sleep 0.02
done
READ=$(grep '^read change=2 ' "$self_out") || fail "its own 10 MB copy was not read back: $(cat "$self_out")"
[ "$(field bytes "$READ")" = "$big_bytes" ] && [ "$(field md5 "$READ")" = "$big_md5" ] ||
  fail "its own 10 MB copy came back changed: $READ"
[ "$(field gap "$READ")" -le $max_gap_ms ] || fail "the event loop stalled on its own copy: $READ"
kill -TERM "$self_pid"
wait "$self_pid" || fail "the self-reading watcher did not close down cleanly"
pass "its own 10 MB copy reads back whole on the same event loop (longest stall $(field gap "$READ") ms)"

# Leaving on SIGTERM closes the backend down as the program does (and lets the sanitizers
# check it).
kill -TERM "$watch_pid"
wait "$watch_pid" || fail "the watcher did not close down cleanly: $(tail -n 5 "$watch_out")"
pass "the backend closes down cleanly"

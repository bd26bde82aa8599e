# Options, Start with the desktop: the autostart entry it writes passes the validator and starts
# this copy (its --home) minimised; unchecking removes the entry.
PASTORO=$1
source "$(dirname "$0")/../../scripts/e2e/lib.sh"

export XDG_CONFIG_HOME="$E2E_HOME/config"
entry="$XDG_CONFIG_HOME/autostart/io.github.pastoro.Pastoro.desktop"

start_pastoro
win=$(window_of "$PASTORO_PID") || fail "no main window"
wait_title "$win" "Pastoro 2.10" || fail "title"
menu_key "$win" o w
for _ in $(seq 1 100); do [ -f "$entry" ] && break; sleep 0.05; done
[ -f "$entry" ] || fail "Start with the desktop wrote no $entry"
out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] || fail "desktop-file-validate: $out"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = "$(readlink -f "$PASTORO") --home $E2E_HOME --minimized" ] ||
  fail "the entry starts '$exec_line'"
pass "Start with the desktop writes a valid autostart entry: $exec_line"

"$PASTORO" --home "$E2E_HOME" --quit || fail "--quit"
wait_gone "$PASTORO_PID" 10 || fail "the first copy did not end"
# As the session starts it (the test's home has no blanks, so no quoting to undo).
read -r -a command <<<"$exec_line"
"${command[@]}" >"$E2E_HOME/stdout.log" 2>"$E2E_HOME/stderr.log" &
PASTORO_PID=$!
E2E_PIDS+=("$PASTORO_PID")
win=$(window_of "$PASTORO_PID") || fail "the autostarted copy shows no window"
until_state "$win" Iconic || fail "the autostarted copy is not minimised ($(wm_state "$win"))"
pass "the autostarted copy starts minimised"

restore "$win"
menu_key "$win" o w
for _ in $(seq 1 100); do [ -f "$entry" ] || break; sleep 0.05; done
[ ! -f "$entry" ] || fail "unchecking Start with the desktop left $entry"
"$PASTORO" --home "$E2E_HOME" --quit || fail "--quit"
wait_gone "$PASTORO_PID" 10 || fail "the autostarted copy did not end"
pass "unchecking Start with the desktop removes the entry"

#!/usr/bin/env bash
# What a screen reader reaches over AT-SPI, on a session bus of the test's own: the windows'
# focusable controls all named, the calculator's keys and a row's Save pressed through their
# actions (screen-reader-walk.py). Usage: screen-reader.sh PASTORO
PASTORO=$1
here=$(cd "$(dirname "$0")" && pwd)
# A private session bus and runtime folder: the accessibility bus and its registry are started
# for this test alone and end with it.
if [ -z "${PASTORO_E2E_OWN_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is not installed" >&2; exit 1; }
  runtime=$(mktemp -d)
  chmod 0700 "$runtime"
  status=0
  PASTORO_E2E_OWN_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- bash "$0" "$@" || status=$?
  rm -rf "$runtime"
  exit $status
fi
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"

unset AT_SPI_BUS_ADDRESS  # the bus of this session, never one handed down
# Debian's python3, whose modules hold pyatspi, whatever python3 comes first on PATH.
python=/usr/bin/python3
"$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is not installed (scripts/install-deps)"

# The accessibility bus starts on its first request; asked until it answers.
for _ in $(seq 1 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.2
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "the accessibility bus did not start"

clip="read by a screen reader"
copy_settled "$clip"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_activated
wait_title "$WIN" "Pastoro 2.10" || fail "title"
"$python" "$here/screen-reader-walk.py" "$PASTORO_PID" "$E2E_HOME" "$clip" ||
  fail "the walk found faults (above); the program said: $(tail -5 "$E2E_HOME/stderr.log")"
kill -0 "$PASTORO_PID" || fail "the program ended"
pass "a screen reader reaches every window's controls by name and presses them"

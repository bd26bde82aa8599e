#!/usr/bin/env bash
# The pop-up's key on a Wayland desktop through the desktop portal's GlobalShortcuts: a fake
# portal on the test's own session bus (under dbus-run-session), Pastoro under headless sway
# with the key Ctrl+Alt+K in its settings file. The shortcut is bound with that key as its
# preferred trigger, and the portal's Activated opens the pop-up.
# Usage: wayland-portal-shortcut.sh PASTORO   (under scripts/e2e/with-sway and dbus-run-session)
PASTORO=$1
here=$(dirname "$0")
# shellcheck source=../../scripts/e2e/lib.sh
source "$here/../../scripts/e2e/lib.sh"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "no session bus; skipped"; exit 77; }
/usr/bin/python3 -c 'import dbus, gi' 2>/dev/null ||
  { echo "python3-dbus or python3-gi is not installed; skipped"; exit 77; }

/usr/bin/python3 "$here/fake-portal.py" >"$E2E_HOME/portal.out" 2>"$E2E_HOME/portal.err" &
E2E_PIDS+=("$!")
for _ in $(seq 1 100); do
  grep -q '^ready' "$E2E_HOME/portal.out" && break
  sleep 0.05
done
grep -q '^ready' "$E2E_HOME/portal.out" || fail "the fake portal did not start: $(cat "$E2E_HOME/portal.err")"

# portal METHOD [ARGS...]: a call of the fake portal's test interface; prints its answer.
portal() {
  dbus-send --session --print-reply=literal --dest=org.freedesktop.portal.Desktop \
    /org/freedesktop/portal/desktop "io.github.pastoro.FakePortal.$1" "${@:2}" 2>/dev/null |
    sed 's/^ *//'
}

settings_with 25 "Ctrl+Alt+K"
start_pastoro
window_of "$PASTORO_PID" >/dev/null || fail "no main window: $(cat "$E2E_HOME/stderr.log")"
for _ in $(seq 1 100); do
  [ "$(portal Bound)" = "CTRL+ALT+k" ] && break
  sleep 0.1
done
[ "$(portal Bound)" = "CTRL+ALT+k" ] ||
  fail "no shortcut bound with CTRL+ALT+k (bound: '$(portal Bound)'): $(cat "$E2E_HOME/portal.err")"
[ "$(portal Sessions)" = "uint32 1" ] || fail "not one session: $(portal Sessions)"
pass "the shortcut is bound through the portal with the settings' key as its preferred trigger"

xdotool search --all --onlyvisible --pid "$PASTORO_PID" --name "Pastoro: choose a clip" >/dev/null 2>&1 &&
  fail "the pop-up opened before the key was pressed"
portal Activate string:popup >/dev/null
popup_of "$PASTORO_PID" >/dev/null || fail "the portal's Activated did not open the pop-up"
pass "the portal's Activated opens the pop-up"

# Helpers for end-to-end tests of the real program. Source it; $PASTORO is the binary.
set -euo pipefail
# The tests read the program's English texts, whatever language the session running them has
# (tests/e2e/translated.sh asks for German itself).
export LC_ALL=C.UTF-8 LANGUAGE=

E2E_HOME=$(mktemp -d)
E2E_PIDS=()
E2E_SHARED=""
e2e_cleanup() {
  for pid in "${E2E_PIDS[@]:-}"; do
    [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  done
  rm -rf "$E2E_HOME" "$E2E_SHARED"
}

# runnable_by USER FILE: a path to FILE that USER can run: FILE itself, or, where USER cannot
# reach it (a build in root's private home), a copy in a folder every user can read. Call it
# in the script's own shell (not in $(...)): the path is left in RUNNABLE.
runnable_by() {
  RUNNABLE=$2
  setpriv --reuid="$1" --regid="$(id -g "$1")" --clear-groups test -x "$2" 2>/dev/null && return
  if [ -z "$E2E_SHARED" ]; then
    E2E_SHARED=$(mktemp -d /tmp/pastoro-e2e-shared.XXXXXX)
    chmod 0755 "$E2E_SHARED"
  fi
  RUNNABLE=$E2E_SHARED/$(basename "$2")
  cp -p "$2" "$RUNNABLE"
  chmod 0755 "$RUNNABLE"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
pass() { echo "ok: $*"; }

# sanitized BINARY: true for an AddressSanitizer build, whichever compiler made it (gcc links
# libasan, clang links its runtime in; both leave __asan_init among the dynamic symbols).
# grep reads all of nm's output, so that pipefail never sees nm cut off.
sanitized() { nm -D "$1" 2>/dev/null | grep -c ' __asan_init$' >/dev/null; }

# start_pastoro [ARGS...]: starts the program in the background; sets PASTORO_PID.
start_pastoro() {
  "$PASTORO" --home "$E2E_HOME" "$@" >"$E2E_HOME/stdout.log" 2>"$E2E_HOME/stderr.log" &
  PASTORO_PID=$!
  E2E_PIDS+=("$PASTORO_PID")
}

# settings_with ELEMENT VALUE: a settings file whose element ELEMENT holds VALUE, the others empty.
settings_with() {
  local i
  {
    printf '.main\r\n'
    for i in $(seq 0 30); do
      [ "$i" = "$1" ] && printf '%s' "$2"
      printf '\r\n'
    done
  } >"$E2E_HOME/Pastoro.fil"
}

# window_of PID: the program's main window id (waits up to 10 s).
window_of() {
  local pid=$1 id
  for _ in $(seq 1 200); do
    id=$(xdotool search --all --onlyvisible --pid "$pid" --name 'Pastoro|Clips' 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    id=$(xdotool search --all --pid "$pid" --name 'Pastoro|Clips' 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

title_of() { xdotool getwindowname "$1" 2>/dev/null || true; }
active_title() { xdotool getactivewindow getwindowname 2>/dev/null || true; }

# until_active TITLE: waits up to 5 s for that window to be the active one.
until_active() {
  local end=$((SECONDS + 5))
  while [ "$(active_title)" != "$1" ]; do
    [ $SECONDS -le $end ] || return 1
    sleep 0.05
  done
}

# expect_brought_to_top CLIP BEFORE OLDEST TITLE: after choosing CLIP from three captures
# (OLDEST, CLIP, BEFORE), --list shows it in buffer 0 once, the other two below it in order,
# and the window's TITLE still counts three clips.
expect_brought_to_top() {
  local list
  list=$("$PASTORO" --home "$E2E_HOME" --list)
  [ "$(printf '%s\n' "$list" | sed -n 1p | cut -f3)" = "$1" ] || fail "buffer 0 is not the chosen clip: $list"
  [ "$(printf '%s\n' "$list" | sed -n 2p | cut -f3)" = "$2" ] || fail "buffer 1 is not the clip before it: $list"
  [ "$(printf '%s\n' "$list" | sed -n 3p | cut -f3)" = "$3" ] || fail "buffer 2 is not $3: $list"
  [ "$(printf '%s\n' "$list" | grep -c "$1")" = 1 ] || fail "the chosen clip is listed twice: $list"
  [ "$4" = "Clips:  3" ] || fail "choosing counted a new clip: $4"
  pass "the chosen clip moved to buffer 0, listed once, not counted"
}

# popup_of PID: the program's pop-up history window, once it shows (waits up to 5 s).
popup_of() {
  local id
  for _ in $(seq 1 100); do
    id=$(xdotool search --all --onlyvisible --pid "$1" --name "Pastoro: choose a clip" 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.05
  done
  return 1
}

# popup_gone PID: waits up to 5 s until the program's pop-up history shows no more.
popup_gone() {
  for _ in $(seq 1 100); do
    xdotool search --all --onlyvisible --pid "$1" --name "Pastoro: choose a clip" >/dev/null 2>&1 ||
      return 0
    sleep 0.05
  done
  return 1
}

# wait_title WINDOW TEXT [SECONDS]: waits until the window's title is TEXT.
wait_title() {
  local win=$1 want=$2 limit=${3:-10} t
  local end=$((SECONDS + limit))
  while [ $SECONDS -le $end ]; do
    t=$(title_of "$win")
    [ "$t" = "$want" ] && return 0
    sleep 0.02
  done
  echo "title is '$(title_of "$win")', wanted '$want'" >&2
  return 1
}

# copy TEXT: another program puts TEXT on the clipboard.
copy() { printf '%s' "$1" | xclip -selection clipboard -i; }

# copy_settled TEXT: copies and waits until the clipboard reads back TEXT.
copy_settled() {
  copy "$1"
  for _ in $(seq 1 100); do
    [ "$(xclip -selection clipboard -o 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.05
  done
}

# start_activated: starts the program and gives its main window the focus; sets WIN.
start_activated() {
  start_pastoro
  WIN=$(window_of "$PASTORO_PID") || fail "no main window"
  xdotool windowactivate --sync "$WIN" 2>/dev/null || true
  sleep 0.5
}

# start_with_clips OLDER NEWER: starts the program on OLDER, then captures NEWER while minimised,
# so that buffer 0 holds NEWER and buffer 1 OLDER; the window comes back with the keyboard focus
# in the top box. Sets WIN.
start_with_clips() {
  copy_settled "$1"
  start_activated
  wait_title "$WIN" "Pastoro 2.10" || fail "title"
  sleep 1.2
  minimise_now "$WIN"
  copy "$2"
  wait_title "$WIN" "Clips:  1" 5 || fail "the newer clip was not captured"
  restore "$WIN"
  xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true
  sleep 0.5
}

minimise() { xdotool windowminimize "$1"; sleep 0.3; }

# wm_state WIN: the window manager's state of the window (Normal, Iconic).
wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state:/ {print $3}'; }

# until_state WIN STATE: waits up to 10 s for the window manager's state (Normal, Iconic).
until_state() {
  local end=$((SECONDS + 10))
  while [ "$(wm_state "$1")" != "$2" ]; do
    [ $SECONDS -le $end ] || return 1
    sleep 0.02
  done
}

# minimise_now WIN: minimises and waits until the window manager has done it.
minimise_now() {
  xdotool windowminimize "$1"
  until_state "$1" Iconic || fail "the window did not minimise"
  sleep 0.2  # the program's own state change follows the window manager's
}

restore() { xdotool windowmap "$1"; xdotool windowactivate "$1" 2>/dev/null || true; sleep 0.3; }

# wait_gone PID [SECONDS]
wait_gone() {
  local pid=$1 limit=${2:-10}
  local end=$((SECONDS + limit))
  while kill -0 "$pid" 2>/dev/null; do
    [ $SECONDS -gt $end ] && return 1
    sleep 0.05
  done
}

# menu_key WINDOW ALT-KEY ITEM-KEY: chooses a menu item by the keyboard in that window.
menu_key() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  sleep 0.3
  xdotool key --clearmodifiers "alt+$2"
  sleep 0.3
  xdotool key "$3"
}

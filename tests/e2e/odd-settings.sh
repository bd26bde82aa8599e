#!/usr/bin/env bash
# Pastoro.fil is a FIFO, or a link to /dev/zero: the program starts at once with its message
# about settings it cannot read, stays small, and File Exit leaves the file as it was.
PASTORO=$1
# shellcheck source=../../scripts/e2e/lib.sh
source "$(dirname "$0")/../../scripts/e2e/lib.sh"

settings="$E2E_HOME/Pastoro.fil"
make_fifo() { mkfifo "$settings"; }
make_zero_link() { ln -s /dev/zero "$settings"; }

# rss_kb PID: the program's resident memory in kB.
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# message_box PID: the first visible window of the program (the main window shows only after
# a start-up message is answered), as the other start tests find a box; waits up to 10 s.
message_box() {
  local id
  for _ in $(seq 1 500); do
    id=$(xdotool search --all --onlyvisible --pid "$1" --name 'Pastoro' 2>/dev/null | head -n1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.02
  done
  return 1
}

for maker in make_fifo make_zero_link; do
  rm -f "$settings"
  "$maker"
  what=$(stat -c %F "$settings")
  target=$(readlink "$settings" || true)
  began=$(date +%s%N)
  start_pastoro
  box=$(message_box "$PASTORO_PID") || fail "$maker: no message box"
  ms=$((($(date +%s%N) - began) / 1000000))
  rss=$(rss_kb "$PASTORO_PID")
  sleep 0.5
  later=$(rss_kb "$PASTORO_PID")
  [ "$later" -gt "$rss" ] && rss=$later
  echo "figure: $maker: message box after $ms ms, VmRSS $rss kB"
  [ "$ms" -lt 2000 ] || fail "$maker: the message box took $ms ms"
  [ "$rss" -lt 150000 ] || fail "$maker: VmRSS is $rss kB"

  # The start-up message is the one box after which the program goes on to its main window;
  # the widget tests check its text.
  xprop -id "$box" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG ||
    fail "$maker: the first window is no message box: $(xprop -id "$box" _NET_WM_WINDOW_TYPE)"
  xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
  xdotool key Return

  win=$(window_of "$PASTORO_PID") || fail "$maker: no main window after the message"
  wait_title "$win" "Pastoro 2.10" || fail "$maker: title"
  menu_key "$win" o r
  sleep 0.3
  menu_key "$win" f e
  wait_gone "$PASTORO_PID" 10 || fail "$maker: File Exit did not end the program"
  [ "$(stat -c %F "$settings")" = "$what" ] || fail "$maker: Pastoro.fil is now $(stat -c %F "$settings")"
  [ "$(readlink "$settings" || true)" = "$target" ] || fail "$maker: the link changed"
  leftover=$(find "$E2E_HOME" -maxdepth 1 -name 'Pastoro.fil?*' | head -n1)
  [ -z "$leftover" ] || fail "$maker: $leftover was left"
  pass "$maker: the message shows at once, memory stays small, Exit leaves Pastoro.fil alone"
done

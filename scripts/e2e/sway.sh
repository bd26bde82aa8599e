# Helpers for end-to-end tests under scripts/e2e/with-sway. Source it after lib.sh; $PASTORO
# is the binary.

# sway_title: the main window's title as sway shows it.
sway_title() {
  swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("name") and (node["name"].startswith("Clips:") or node["name"] == "Pastoro 2.10"):
        print(node["name"]); return True
    return any(walk(child) for child in node.get("nodes", []) + node.get("floating_nodes", []))
walk(json.load(sys.stdin))'
}

# wait_sway_title TEXT [SECONDS]: waits until the main window's title is TEXT.
wait_sway_title() {
  local want=$1 end=$((SECONDS + ${2:-10}))
  while [ $SECONDS -le $end ]; do
    [ "$(sway_title)" = "$want" ] && return 0
    sleep 0.05
  done
  echo "title is '$(sway_title)', wanted '$want'" >&2
  return 1
}

# start_inactive HOME WORKSPACE: starts Pastoro through sway, then leaves it for WORKSPACE;
# sets PASTORO_PID and PASTORO_HOME.
start_inactive() {
  PASTORO_HOME=$1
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

#!/usr/bin/env bash
# Runs one real-run driver against the built program inside a network namespace made here:
# a veth pair with 192.168.7.1/24, an Xvfb display, and nothing reaching the host's network.
# Usage: run_in_netns.sh DRIVER PROGRAM
# Exit 77 (skipped) where the machine cannot make namespaces or lacks Xvfb/xdotool.
set -u
driver=$1
program=$2

skip() { echo "SKIP: $*"; exit 77; }
[ "$(id -u)" = 0 ] || skip "needs root for ip netns"
command -v ip >/dev/null || skip "no iproute2"
command -v Xvfb >/dev/null || skip "no Xvfb"
command -v xdotool >/dev/null || skip "no xdotool"

ns="kmo8rr$$"
xpid=""
cleanup() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  ip netns pids "$ns" 2>/dev/null | xargs -r kill -9 2>/dev/null
  ip netns del "$ns" 2>/dev/null
}
trap cleanup EXIT

ip netns add "$ns" || skip "cannot create a network namespace here"
ip -n "$ns" link set lo up
ip -n "$ns" link add veth0 type veth peer name veth1
ip -n "$ns" addr add 192.168.7.1/24 dev veth0
ip -n "$ns" link set veth0 up
ip -n "$ns" link set veth1 up

# Xvfb picks a free display itself and writes its number to us, so real runs started side by
# side never race for one.
dfile=$(mktemp)
exec 3>"$dfile"
ip netns exec "$ns" Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
exec 3>&-
d=""
for _ in $(seq 1 300); do d=$(tr -dc '0-9' <"$dfile"); [ -n "$d" ] && [ -e "/tmp/.X11-unix/X$d" ] && break; sleep 0.1; done
rm -f "$dfile"
[ -n "$d" ] && [ -e "/tmp/.X11-unix/X$d" ] || { echo "Xvfb did not start"; exit 1; }

ip netns exec "$ns" env DISPLAY=":$d" QT_QPA_PLATFORM=xcb KMO8_PANEL="$program" KMO8_REALRUN_NETNS="$ns" \
  timeout 500 "$driver"

#!/usr/bin/env bash
# netns-run.sh <command...>: runs the command in a new network namespace with only
# loopback up, so nothing it starts can reach past this machine.
set -euo pipefail
if [ "${VELMORA_IN_NETNS:-}" = 1 ]; then
  ip link set lo up
  exec "$@"
fi
flags=(--net)
[ "$(id -u)" -eq 0 ] || flags+=(--map-root-user)
VELMORA_IN_NETNS=1 exec unshare "${flags[@]}" -- "$0" "$@"

#!/usr/bin/env bash
# with-xvfb.sh <command...>: runs the command against a private Xvfb display (its
# number picked by the server) and stops the server afterwards.
# VELMORA_XVFB_SCREEN sets the screen geometry (default 1920x1080x24); VELMORA_XVFB_ARGS
# adds server options (e.g. "-extension XTEST").
set -uo pipefail
dir=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }; rm -rf "$dir"' EXIT
mkfifo "$dir/ready"
Xvfb -displayfd 3 -screen 0 "${VELMORA_XVFB_SCREEN:-1920x1080x24}" -nolisten tcp -noreset ${VELMORA_XVFB_ARGS:-} \
  3>"$dir/ready" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
# Xvfb writes its display number once it accepts clients; EOF means it died.
read -r display <"$dir/ready"
if [ -z "${display:-}" ]; then
  echo "Xvfb did not start:" >&2; cat "$dir/xvfb.log" >&2; exit 1
fi
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
"$@"

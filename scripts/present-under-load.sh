#!/usr/bin/env bash
# The program presents its screen to the scripted receiver for 30 minutes (unless
# VELMORA_PRESENT_MINUTES says otherwise) while stress-ng's six workers run on the
# program's two cores (0 and 1 unless VELMORA_PROGRAM_CORES names others); the receiver,
# the display and the accessibility bus run on two other cores (2 and 3 unless
# VELMORA_RECEIVER_CORES names others). Prints the frames the receiver got each minute,
# the program's info lines about its links and calls, the load average, and whether the
# meeting was kept; exits 1 when it was not. It slows everything else on those cores for
# the whole run. The build folder holding bin/bench_present_under_load is the first
# argument (build/bench unless given).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build/bench"}
minutes=${VELMORA_PRESENT_MINUTES:-30}
cores=${VELMORA_PROGRAM_CORES:-0,1}
others=${VELMORA_RECEIVER_CORES:-2,3}
# Longer than the run with its start and join: the run stops it.
stress-ng --cpu 6 --taskset "$cores" --timeout "$(awk "BEGIN { print int($minutes * 60) + 900 }")" --quiet &
load=$!
trap 'kill "$load" 2>/dev/null || true; wait "$load" 2>/dev/null || true' EXIT
taskset -c "$others" "$top/tests/support/netns-run.sh" "$top/tests/support/with-xvfb.sh" \
    "$build/bin/bench_present_under_load" --minutes "$minutes" --cores "$cores"

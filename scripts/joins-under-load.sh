#!/usr/bin/env bash
# Twenty joins in a row to the scripted receiver (the join benchmark, ten rounds of a
# join to a pinned receiver and a first link) while stress-ng loads every core, each
# join under the program's own time limit of a link attempt. Prints how many reached the
# meeting and exits 1 when one did not. It slows everything else on the machine: run it
# briefly. The build folder holding bin/bench_join_first_frame is the first argument
# (build/test unless given).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build/test"}
stress-ng --cpu 0 --timeout 600 --quiet &
load=$!
trap 'kill "$load" 2>/dev/null || true; wait "$load" 2>/dev/null || true' EXIT
"$top/tests/support/netns-run.sh" "$top/tests/support/with-xvfb.sh" "$build/bin/bench_join_first_frame" 10

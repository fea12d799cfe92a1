#!/usr/bin/env bash
# Joins in a row to the scripted receiver (the join benchmark: rounds of a join to a
# pinned receiver and a first link, ten rounds unless VELMORA_JOIN_ROUNDS says otherwise),
# run by several programs at once (three unless VELMORA_JOIN_PROGRAMS says otherwise, each
# in its own network namespace and display), all of them and stress-ng's two workers on
# the same two cores (0 and 1), each join under the program's own time limit of a link
# attempt. Prints each program's count of joins that reached the meeting and exits 1 when
# one did not. It slows everything else on those cores: run it briefly. The build folder
# holding bin/bench_join_first_frame is the first argument (build/test unless given).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$top/build/test"}
programs=${VELMORA_JOIN_PROGRAMS:-3}
rounds=${VELMORA_JOIN_ROUNDS:-10}
cores=0,1
logs=$(mktemp -d)
pids=()
stress-ng --cpu 2 --taskset "$cores" --timeout 1800 --quiet &
load=$!
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    kill "$load" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$logs"
}
trap cleanup EXIT
for program in $(seq 1 "$programs"); do
    taskset -c "$cores" "$top/tests/support/netns-run.sh" "$top/tests/support/with-xvfb.sh" \
        "$build/bin/bench_join_first_frame" "$rounds" >"$logs/$program.out" 2>&1 &
    pids+=("$!")
done
failed=0
for program in $(seq 1 "$programs"); do
    wait "${pids[$((program - 1))]}" || failed=1
    reached=$(sed -n 's/.*joins that reached the meeting: *//p' "$logs/$program.out")
    echo "program $program: ${reached:-no count} joins reached the meeting"
    if [ -z "$reached" ] || [ "${reached%% *}" != "${reached##* }" ]; then
        sed 's/^/  /' "$logs/$program.out" | grep -v '^  *$' | tail -n 20
        failed=1
    fi
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
exit "$failed"

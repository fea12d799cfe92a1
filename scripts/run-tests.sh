#!/usr/bin/env bash
# Installs what is needed, builds everything with the sanitizers and runs every test
# inside a private network namespace where only loopback is up.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/test"
"$top/scripts/install-deps.sh" --tests
"$top/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BUILD_TESTS=ON -DVELMORA_SANITIZE=ON
exec "$top/tests/support/netns-run.sh" ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"

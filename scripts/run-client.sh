#!/usr/bin/env bash
# Installs what is needed, builds the client and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" "$top/build/client" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_BUILD_TESTS=OFF -DVELMORA_SANITIZE=OFF
exec "$top/build/client/bin/velmora" "$@"

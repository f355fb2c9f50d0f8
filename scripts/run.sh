#!/usr/bin/env bash
# Installs what is missing, builds, starts the demo hall and the client pointed at it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
build=${BUILD_DIR:-build}
if [ -x "$build/tools/demo_hall" ]; then
    "$build/tools/demo_hall" --web-port 18080 --hall-port 17000 &
    demo=$!
    trap 'kill $demo 2>/dev/null || true' EXIT
    sleep 1
    "$build/hallclient" --web-host 127.0.0.1:18080 --transaction-host 127.0.0.1:18080
else
    "$build/hallclient"
fi

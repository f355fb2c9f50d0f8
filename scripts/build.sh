#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BUILD_DIR), with $JOBS jobs (default: one per core).
# --sanitize: builds with clang, AddressSanitizer and UndefinedBehaviorSanitizer, and the
# fuzz targets, into build-sanitize/ (or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
build=${BUILD_DIR:-build}
if [ "${1:-}" = "--sanitize" ]; then
    build=${BUILD_DIR:-build-sanitize}
    options+=(-DCMAKE_CXX_COMPILER=clang++ -DHALL_SANITIZE=ON -DHALL_FUZZ=ON)
fi
cmake -S . -B "$build" -G Ninja "${options[@]}" >/dev/null
cmake --build "$build" --parallel "${JOBS:-$(nproc)}"

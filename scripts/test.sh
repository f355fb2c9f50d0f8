#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test under the Turkish locale that
# players run. --sanitize: the build with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize/, clang), where any finding fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh "$@"
build=${BUILD_DIR:-build}
if [ "${1:-}" = "--sanitize" ]; then
    build=${BUILD_DIR:-build-sanitize}
    # The web engine's own code frees some objects with a size that ASan's interceptor
    # does not expect (both sides inside libQt6WebEngineCore): that one check is off.
    export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:new_delete_type_mismatch=0}
    export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp:print_suppressions=0}
    export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
fi
export QT_QPA_PLATFORM=offscreen
unset LC_ALL
export LANG=tr_TR.UTF-8
ctest --test-dir "$build" --output-on-failure --parallel "${JOBS:-$(nproc)}" --timeout 120

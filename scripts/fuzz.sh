#!/usr/bin/env bash
# Runs the fuzz targets (all, or the ones named: framer, numbers, ...) for a given time
# each, $JOBS at a time, from the seeds in fuzz/corpus/ with the dictionary
# fuzz/hall.dict, in the sanitizer build (build-sanitize/, or $BUILD_DIR; built first
# when out of date). Prints each target's executions and coverage. What a run finds
# new goes to $BUILD_DIR/fuzz-corpus/<target>; an input that breaks a target is kept in
# $BUILD_DIR/fuzz-findings/<target>/ and the run fails.
#
# --seed N fixes libFuzzer's random seed: the same build then tries the same inputs in
# the same order, so a shorter run tries a part of what a longer one with that seed
# has already tried.
#
#   bash scripts/fuzz.sh [--seconds N] [--seed N] [target ...]      (default: 60 seconds)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=60
seed=()
targets=()
while (($#)); do
    case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --seed) seed=(-seed="$2"); shift 2 ;;
    *) targets+=("$1"); shift ;;
    esac
done
build=${BUILD_DIR:-build-sanitize}
BUILD_DIR=$build bash scripts/build.sh --sanitize >/dev/null
if ((${#targets[@]} == 0)); then
    for src in fuzz/fuzz_*.cpp; do
        name=${src#fuzz/fuzz_}
        targets+=("${name%.cpp}")
    done
fi
logs=$build/fuzz-logs
mkdir -p "$logs"

run() {
    local t=$1
    mkdir -p "$build/fuzz-corpus/$t" "$build/fuzz-findings/$t"
    local rc=0
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" "${seed[@]}" -dict=fuzz/hall.dict -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/$t/" \
        "$build/fuzz-corpus/$t" "fuzz/corpus/$t" >"$logs/$t.log" 2>&1 || rc=$?
    echo "$rc" >"$logs/$t.rc"
}

jobs=${JOBS:-$(nproc)}
for t in "${targets[@]}"; do
    rm -f "$logs/$t.rc"
    while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
    run "$t" &
done
wait

failed=0
total=0
printf '%-14s %12s %8s %8s %8s\n' target executions cov ft corpus
for t in "${targets[@]}"; do
    log=$logs/$t.log
    execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    last=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -1 || true)
    cov=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$last")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    corp=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
    printf '%-14s %12s %8s %8s %8s\n' "$t" "${execs:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}"
    total=$((total + ${execs:-0}))
    if [ "$(cat "$logs/$t.rc" 2>/dev/null || echo 1)" != 0 ]; then
        failed=1
        echo "---- $t failed; its input is in $build/fuzz-findings/$t/:" >&2
        tail -40 "$log" >&2
    fi
done
echo "executions in all: $total"
exit $failed

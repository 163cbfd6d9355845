#!/usr/bin/env bash
# Runs every fuzzing harness (or those named) for FUZZ_SECONDS each, FUZZ_JOBS at a time, and prints
# each one's executions and the coverage it found beyond its seeds. Inputs that found new coverage are
# kept in build/fuzz/corpus/<name>; a crash, hang or out-of-memory input is kept in
# build/fuzz/artifacts/<name>/ (copy it to fuzz/crashes/<name>/ once mended, so the tests replay it).
set -u
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
jobs=${FUZZ_JOBS:-2}
rss=${FUZZ_RSS_MB:-2048}
timeout=${FUZZ_TIMEOUT:-10}
build=build/fuzz
# The readers write their files atomically (with a flush to disk); in memory that costs nothing.
[ -d /dev/shm ] && export TMPDIR=${TMPDIR:-/dev/shm}
if [ $# -gt 0 ]; then
    names=("$@")
else
    names=()
    for f in fuzz/*.cpp; do names+=("$(basename "$f" .cpp)"); done
fi
targets=()
for n in "${names[@]}"; do targets+=("fuzz_$n"); done
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz -j "${JOBS:-2}" --target "${targets[@]}" || exit 1

run_one() {
    local n=$1
    local work=$build/corpus/$n art=$build/artifacts/$n/ log=$build/logs/$n.log
    mkdir -p "$work" "$art" "$(dirname "$log")"
    local dict=()
    [ -f "fuzz/dict/$n.dict" ] && dict=(-dict="fuzz/dict/$n.dict")
    TUBRAIL_TEST=1 "$build/fuzz_$n" -max_total_time="$seconds" -rss_limit_mb="$rss" -malloc_limit_mb="$rss" \
        -timeout="$timeout" -max_len=65536 -print_final_stats=1 -artifact_prefix="$art" "${dict[@]}" \
        "$work" "fuzz/corpus/$n" >"$log" 2>&1
    echo $? >"$log.rc"
}

pids=()
for n in "${names[@]}"; do
    run_one "$n" &
    pids+=($!)
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
done
wait

failed=0
printf '%-16s %12s %10s %10s %s\n' harness executions seed-cov final-cov result
for n in "${names[@]}"; do
    log=$build/logs/$n.log
    rc=$(cat "$log.rc" 2>/dev/null || echo 1)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    seed=$(grep -m1 -E '^#[0-9]+[[:space:]]+INITED' "$log" | sed -n 's/.*cov: \([0-9]*\).*/\1/p')
    final=$(grep -E '^#[0-9]+' "$log" | tail -1 | sed -n 's/.*cov: \([0-9]*\).*/\1/p')
    result=ok
    if [ "$rc" != 0 ]; then
        result="FAILED (see $log; input in $build/artifacts/$n/)"
        failed=1
    fi
    printf '%-16s %12s %10s %10s %s\n' "$n" "${runs:-?}" "${seed:-?}" "${final:-?}" "$result"
done
exit $failed

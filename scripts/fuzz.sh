#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one from its seed corpus until it has run
# for SECONDS or made RUNS executions, whichever comes first, PARALLEL targets at a time. Inputs go
# up to 8 KiB, room for JSON nested thousands of levels deep (the readers refuse more than 32).
# Prints each target's executions and crashes, keeps crashing inputs in build/fuzz/crashes/<target>/
# and the fuzzers' output in build/fuzz/logs/; fails when any target crashed.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [runs per target, default no limit] [parallel targets, default 1]
# The targets are built optimised in build/fuzz; VANTLE_FUZZ_BUILD names another build folder that
# already holds them (the sanitize flavour's, unoptimised, which CI's smoke uses).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
runs=${2:--1}
parallel=${3:-1}
build=${VANTLE_FUZZ_BUILD:-$root/build/fuzz}
max_len=8192

bash "$root/scripts/install-deps.sh"
if [ -z "${VANTLE_FUZZ_BUILD:-}" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTLE_BUILD_FUZZ=ON -DVANTLE_BUILD_TESTS=OFF -DVANTLE_BUILD_BENCH=OFF >/dev/null
fi
targets=$(cd "$root/fuzz" && ls -1 *.cpp | sed 's/\.cpp$//')
# shellcheck disable=SC2046
cmake --build "$build" --parallel "${VANTLE_JOBS:-$(nproc)}" --target $(printf 'fuzz_%s ' $targets)
mkdir -p "$build/logs"

# Runs one target; its summary line goes to build/fuzz/logs/<target>.summary.
run_target() {
  local target=$1 corpus="$build/corpus/$1" crashes="$build/crashes/$1" log="$build/logs/$1.log" verdict=ok
  mkdir -p "$corpus" "$crashes"
  cp -n "$root/fuzz/corpus/$target"/* "$corpus"/ 2>/dev/null || true
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -runs="$runs" -max_len="$max_len" -timeout=10 \
    -use_value_profile=1 -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus" >"$log" 2>&1 || verdict=FAILED
  local executions
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  printf '%-20s %12s runs %4d crashes  %s\n' "$target" "${executions:-?}" \
    "$(find "$crashes" -type f | wc -l)" "$verdict" >"$build/logs/$target.summary"
}

for target in $targets; do
  run_target "$target" &
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
done
wait

status=0
for target in $targets; do
  cat "$build/logs/$target.summary"
  grep -q ' ok$' "$build/logs/$target.summary" || status=1
done
exit "$status"

#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each in turn for a bounded time, then prints its executions and findings.
#   fuzz/run_fuzzers.sh [seconds per target, default 60]
# The corpus grown and any finding stay under the build directory, build/fuzz unless
# EXPLORERS_FUZZ_BUILD says otherwise; the seeds in fuzz/corpus/ are only read.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
build=${EXPLORERS_FUZZ_BUILD:-build/fuzz}

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

# A value text input is 10 bytes of value and one of separator; texts may be long.
declare -A max_len=([number_reading]=4096 [value_text]=11)
status=0
for target in number_reading value_text; do
  corpus="$build/corpus/$target"
  findings="$build/findings/$target"
  log="$build/$target.log"
  mkdir -p "$corpus" "$findings"
  options=(-max_total_time="$seconds" -timeout=10 -max_len="${max_len[$target]}"
           -print_final_stats=1 -artifact_prefix="$findings/")
  [ -f "fuzz/$target.dict" ] && options+=(-dict="fuzz/$target.dict")
  # libFuzzer stops at its first finding, writes the input and exits with an error.
  "$build/${target}_fuzzer" "${options[@]}" "$corpus" "fuzz/corpus/$target" >"$log" 2>&1 && failed=0 || failed=1
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  found=$(grep -c 'Test unit written to' "$log" || true)
  printf '%-15s %12s executions in %s s, %d findings\n' "$target" "${executions:-?}" "$seconds" "$found"
  if [ "$failed" -ne 0 ]; then
    status=1
    grep -E -A12 '^(FAILED|==[0-9]+== ?ERROR)|runtime error' "$log" | head -40 || tail -20 "$log"
    echo "Inputs kept in $findings; full log in $log"
  fi
done
exit $status

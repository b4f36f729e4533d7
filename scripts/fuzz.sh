#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs each for SECONDS seconds
# (default 60), starting from the seed corpora under fuzz/corpus/.  Exits
# non-zero when any harness finds a fault (a crash, a sanitizer report, a
# broken check or an input that runs longer than 10 s).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
build="${FUZZ_BUILD:-build-fuzz}"
cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
status=0
for harness in "$build"/*_fuzz; do
  name=$(basename "$harness" _fuzz)
  seeds="fuzz/corpus/$name"
  work="$build/corpus/$name"
  mkdir -p "$work" "$seeds"
  echo "== $name: ${seconds}s"
  if ! "$harness" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build/crash-$name-" "$work" "$seeds" 2>"$build/$name.log"; then
    echo "!! $name found a fault; the input is $build/crash-$name-*, the whole log $build/$name.log"
    grep -E -A12 "ERROR|runtime error|check failed|Test unit written" "$build/$name.log" | head -60 || true
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added" "$build/$name.log" || true
  # The last status line: coverage, features and the corpus (inputs/size).
  grep -E "^#[0-9]+[[:space:]]+(DONE|pulse|NEW|REDUCE|INITED)" "$build/$name.log" | tail -n 1 || true
  echo "corpus: $(ls "$work" | wc -l) files in $work"
done
exit $status

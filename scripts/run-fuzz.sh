#!/usr/bin/env bash
# Runs each libFuzzer target for a bounded time on its committed seed corpus
# plus a working corpus, and stops at the first target that finds something.
#   scripts/run-fuzz.sh BUILD_DIR WORK_DIR SECONDS MAX_LEN TARGET...
# Findings land in BUILD_DIR/findings/ with the input that caused them; each
# target's log is WORK_DIR/TARGET.log.
set -u
build_dir=$1 work_dir=$2 seconds=$3 max_len=$4
shift 4
mkdir -p "$build_dir/findings"
for target in "$@"; do
  corpus=$work_dir/$target
  mkdir -p "$corpus"
  log=$work_dir/$target.log
  echo "fuzz_$target: $seconds s"
  "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -max_len="$max_len" \
    -print_final_stats=1 -artifact_prefix="$build_dir/findings/$target-" \
    "$corpus" "fuzz/corpus/$target" 2>"$log"
  status=$?
  grep -E 'stat::number_of_executed_units|slow calculation' "$log"
  if [ $status -ne 0 ]; then
    tail -40 "$log"
    exit 1
  fi
done

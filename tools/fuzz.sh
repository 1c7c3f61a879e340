#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz with clang and runs each for a given time.
#
#   tools/fuzz.sh [-t seconds] [-j parallel] [target ...]
#
# -t  seconds per target (default 600); -j  targets run at once (default 2);
# targets default to every tests/fuzz/targets/*.cpp. Each run starts from the target's
# seeds (made by the project's writers) and tests/fuzz/corpus/<target>/, with
# tests/fuzz/dict/<target>.dict. Work and findings
# go to $ZOR_FUZZ_WORK (default build-fuzz/work); an earlier run's findings are moved to
# <target>/earlier there. Ends non-zero when a target found something in this run.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD

seconds=600
jobs=2
while getopts "t:j:h" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) sed -n '2,10p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in tests/fuzz/targets/*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

# clang and libFuzzer's runtime (only the fuzz build needs them).
need=()
command -v clang++ >/dev/null || need+=(clang)
ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 || need+=(libclang-rt-dev)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${need[@]}"
fi

BUILD=${ZOR_FUZZ_BUILD_DIR:-build-fuzz}
# Relative to the checkout, or absolute.
case $BUILD in /*) ;; *) BUILD=$ROOT/$BUILD ;; esac
WORK=${ZOR_FUZZ_WORK:-$BUILD/work}
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZOR_FUZZ=ON -DZOR_TESTS=OFF -DZOR_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"${ZOR_FUZZ_BUILD_JOBS:-3}" --target "${targets[@]/#/fuzz_}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=0:quarantine_size_mb=64}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}

run_one() {
  local t=$1
  local dir=$WORK/$t
  local exe=$BUILD/tests/fuzz/fuzz_$t
  mkdir -p "$dir/corpus" "$dir/findings" "$dir/earlier"
  # Only this run's findings are reported; an earlier run's are kept aside, not lost.
  find "$dir/findings" -maxdepth 1 -type f -exec mv -f {} "$dir/earlier/" \;
  local tmp=/dev/shm
  [ -d "$tmp" ] || tmp=${TMPDIR:-/tmp}
  export ZOR_FUZZ_TMP=$tmp/zor-fuzz-$t-$$
  ZOR_FUZZ_SEEDS="$dir/corpus" "$exe" >/dev/null 2>&1
  # Kept crash inputs stay out: test_fuzz replays them, and some are slow on purpose.
  [ -d "tests/fuzz/corpus/$t" ] && cp -n "tests/fuzz/corpus/$t/"* "$dir/corpus/" 2>/dev/null || true
  local dict=()
  [ -f "tests/fuzz/dict/$t.dict" ] && dict=("-dict=$ROOT/tests/fuzz/dict/$t.dict")
  # A run that takes over 60 s counts as a hang; 2 GB of memory as a runaway.
  "$exe" "$dir/corpus" "${dict[@]}" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
    -detect_leaks=0 -print_final_stats=1 -artifact_prefix="$dir/findings/" >"$dir/log" 2>&1 || true
  rm -rf "$ZOR_FUZZ_TMP"
}

running=0
for t in "${targets[@]}"; do
  [ -f "tests/fuzz/targets/$t.cpp" ] || { echo "no target $t"; exit 2; }
  echo "fuzzing $t for ${seconds}s"
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

found=0
printf '\n%-16s %12s %8s %8s %s\n' target executions cov ft findings
for t in "${targets[@]}"; do
  dir=$WORK/$t
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log" | grep -o '[0-9]*$' || echo "?")
  last=$(grep -E '#[0-9]+.*cov: ' "$dir/log" | tail -1)
  cov=$(echo "$last" | grep -o 'cov: [0-9]*' | grep -o '[0-9]*' || echo "?")
  ft=$(echo "$last" | grep -o 'ft: [0-9]*' | grep -o '[0-9]*' || echo "?")
  findings=$(find "$dir/findings" -type f | wc -l)
  printf '%-16s %12s %8s %8s %s\n' "$t" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$findings"
  if [ "$findings" -gt 0 ]; then
    found=1
    for f in "$dir/findings"/*; do
      echo "  finding: $f"
      echo "    reproduce: QT_QPA_PLATFORM=offscreen $BUILD/tests/fuzz/fuzz_$t $f"
      echo "    keep it:   cp $f tests/fuzz/crashes/$t/<what-it-is>  (./test.sh then replays it in test_fuzz)"
    done
    echo "  log: $dir/log"
  fi
done
exit $found

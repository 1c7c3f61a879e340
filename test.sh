#!/usr/bin/env bash
# Installs what is missing, builds with sanitizers and runs every test.
# ZOR_JOBS sets the number of build jobs, ZOR_TEST_JOBS the number of tests run at once
# (default: all cores).
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh test

BUILD=${ZOR_TEST_BUILD_DIR:-build-test}
# The windows are also tried on a machine with more fonts: those, fetched into the build folder.
./tools/fetch-test-fonts.sh "$BUILD/test-fonts"
# Line tables only: the sanitizers' reports still name file and line, and a build stays a few GB.
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  -DZOR_SANITIZE=ON -DZOR_TESTS=ON -DZOR_BENCH=ON
jobs=${ZOR_JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "ZOR_JOBS must be a number of build jobs (1 or more), not '$jobs'." >&2
  exit 1
fi
cmake --build "$BUILD" -j"$jobs"

# A JACK server with the dummy driver carries real MIDI for the end-to-end tests. Its period
# is long (1024 frames, 21 ms): on a loaded machine a client that misses a short period
# loses or repeats that period's MIDI events.
# JACK has a few server slots and frees a dead server's slot only when a server of the same
# name starts: the name stays the same for a checkout and build folder, so a run stopped hard
# leaves nothing behind for the next one.
ZOR_JACK_SERVER=zortest_$(printf '%s' "$PWD/$BUILD" | cksum | cut -d' ' -f1)
export ZOR_JACK_SERVER
export JACK_DEFAULT_SERVER=$ZOR_JACK_SERVER
export JACK_NO_AUDIO_RESERVATION=1
jack_up() { [ "$(JACK_NO_START_SERVER=1 jack_wait -s "$ZOR_JACK_SERVER" -c 2>/dev/null)" = running ]; }
if jack_up; then
  echo "A JACK server named $ZOR_JACK_SERVER is running already (another test run of this build folder?); stop it first." >&2
  exit 1
fi
jackd --no-realtime -n "$ZOR_JACK_SERVER" -d dummy -r 48000 -p 1024 >"$BUILD/jackd.log" 2>&1 &
JACK_PID=$!
trap 'kill $JACK_PID 2>/dev/null; wait $JACK_PID 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do
  jack_up && break
  kill -0 "$JACK_PID" 2>/dev/null || break
  sleep 0.1
done
if ! kill -0 "$JACK_PID" 2>/dev/null || ! jack_up; then
  echo "The JACK server for the end-to-end tests did not start; jackd said:" >&2
  cat "$BUILD/jackd.log" >&2
  exit 1
fi
sleep 0.5
export ZOR_JACK=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp

ctest --test-dir "$BUILD" --output-on-failure -j"${ZOR_TEST_JOBS:-$(nproc)}"

#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the editor.
# ZOR_JOBS sets the number of build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")"

# The editor opens windows: without a display there is nothing to install and build for.
if [ -z "${QT_QPA_PLATFORM:-}" ]; then
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: the editor needs one to start. Run it in a desktop session, or set DISPLAY" >&2
    echo "(for example under Xvfb: Xvfb :1 & DISPLAY=:1 ./run.sh)." >&2
    exit 1
  fi
  # A local X display that has no server behind it.
  if [ -z "${WAYLAND_DISPLAY:-}" ] && [[ "${DISPLAY:-}" =~ ^:([0-9]+)(\.[0-9]+)?$ ]] \
     && [ ! -S "/tmp/.X11-unix/X${BASH_REMATCH[1]}" ]; then
    echo "No X server answers on DISPLAY=$DISPLAY: start it first (or set DISPLAY to one that runs)." >&2
    exit 1
  fi
fi

jobs=${ZOR_JOBS:-$(nproc)}
if ! [[ "$jobs" =~ ^[1-9][0-9]*$ ]]; then
  echo "ZOR_JOBS must be a number of build jobs (1 or more), not '$jobs'." >&2
  exit 1
fi

./tools/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOR_TESTS=OFF -DZOR_BENCH=OFF
cmake --build build -j"$jobs"
exec ./build/virir_editor

#!/usr/bin/env bash
# Configures and builds into build/ (extra arguments go to the CMake configure step).
# MERIDANE_JOBS limits the parallel jobs (default: every core).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$root" -B "$root/build" -G Ninja "$@"
cmake --build "$root/build" --parallel "${MERIDANE_JOBS:-$(nproc)}"

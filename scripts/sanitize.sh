#!/usr/bin/env bash
# Builds the tests with the address and undefined-behaviour sanitizers into build-asan/ and runs them all.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DMERIDANE_BUILD_BENCH=OFF --no-warn-unused-cli "$@"
cmake --build "$root/build-asan" --parallel "${MERIDANE_JOBS:-$(nproc)}"
cd "$root/build-asan"
# Qt keeps a few allocations for the life of the process; leaks are not what this run looks for. The whole
# games run many times slower here than in the optimised build: hence the long time allowed.
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure --timeout 3600 --parallel "${MERIDANE_JOBS:-$(nproc)}"

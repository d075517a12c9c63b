#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test on the offscreen platform.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
install_missing_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=C.UTF-8
jobs=$(nproc)

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DENABLE_SANITIZERS=ON -DBUILD_BENCHMARKS=ON >/dev/null
cmake --build build-test -j"$jobs"

# The program's own sources stay clean under clang-tidy.
run-clang-tidy -p build-test -quiet -j"$jobs" "^$(pwd)/src/" >build-test/clang-tidy.log 2>&1 ||
  { grep -E 'warning:|error:' build-test/clang-tidy.log; echo "clang-tidy found problems" >&2; exit 1; }
echo "clang-tidy: no warnings"

# Reading numbers from text: fuzzed against a reference for a minute, and the
# numeric library built and tested as 32-bit code.
bash tools/run_fuzz.sh 60
bash tools/test32.sh

ctest --test-dir build-test --output-on-failure -j"$jobs"

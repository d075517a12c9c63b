#!/bin/sh
# Builds the numeric library and its tests as 32-bit x86 code (g++ -m32 with
# SSE2 floating point, as the program's 32-bit platform computes) with
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs the tests. Debian
# ships GoogleTest only as 64-bit libraries, so a 32-bit GoogleTest is built
# first from its sources in /usr/src/googletest. No Qt is involved.
#
#   tools/test32.sh        (BUILD32_DIR picks the build folder, default build32)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD32_DIR:-$root/build32}
flags="-m32 -msse2 -mfpmath=sse"

cmake -S /usr/src/googletest -B "$build/googletest" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER=g++ -DCMAKE_CXX_FLAGS="$flags" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
  -DCMAKE_INSTALL_PREFIX="$build/googletest-install" >/dev/null
cmake --build "$build/googletest" -j"$(nproc)"
cmake --install "$build/googletest" >/dev/null

# The 32-bit GoogleTest comes first on the prefix path, before the system's.
cmake -S "$root" -B "$build/numeric" -DCMAKE_BUILD_TYPE=Debug -DENABLE_SANITIZERS=ON \
  -DCMAKE_CXX_COMPILER=g++ -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_PREFIX_PATH="$build/googletest-install" \
  -DBUILD_VIEW=OFF -DBUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build/numeric" -j"$(nproc)"

# Make sure the tests really are 32-bit code before trusting what they say:
# the fifth byte of an ELF header is 1 for a 32-bit program.
[ "$(od -An -tx1 -j4 -N1 "$build/numeric/tests/numeric_tests" | tr -d ' ')" = 01 ] || {
  echo "numeric_tests is not a 32-bit program" >&2
  exit 1
}
cd "$build/numeric" && ctest --output-on-failure -j"$(nproc)"

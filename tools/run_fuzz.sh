#!/bin/sh
# Builds the fuzz target for reading numbers from text with clang, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer in its own build folder, and
# runs it from the seed corpus for a bounded time. Fails on any crash,
# sanitizer report, hang or disagreement with the reference; the input that
# failed is left in the build folder's artifacts/.
#
#   tools/run_fuzz.sh [seconds]      (default 60; FUZZ_BUILD_DIR picks the folder)
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seeds=$root/tests/fuzz/corpus/number_from_text

cmake -S "$root/tests/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j"$(nproc)"

# New inputs go to a working corpus in the build folder; the seeds in the
# repository are only read.
mkdir -p "$build/corpus" "$build/artifacts"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  "$build/number_from_text_fuzzer" \
  -max_total_time="$seconds" -timeout=10 -max_len=4096 -print_final_stats=1 \
  -dict="$root/tests/fuzz/number_from_text.dict" \
  -artifact_prefix="$build/artifacts/" \
  "$build/corpus" "$seeds"
echo "fuzzing for ${seconds} s found nothing"

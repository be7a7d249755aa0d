#!/bin/sh
# Builds the project loader fuzzer with clang and runs it for a while.
#
#   tests/fuzz/run-fuzz.sh SECONDS [BUILD_DIR]
#
# BUILD_DIR (default build-fuzz, relative to the current folder) is configured with
# PAGESTEAD_FUZZ on and the tests off. The fuzzer starts from a copy of the generated seeds
# in BUILD_DIR/fuzz-corpus, which keeps growing from run to run; what it finds goes to
# BUILD_DIR/fuzz-artifacts. The exit status is non-zero when it finds a crash, a leak, a
# hang of more than 10 s, a process above 2 GB or a single allocation above 100 MB.
#
# Needs clang, its sanitizer and libFuzzer runtime (Debian: clang, libclang-rt-14-dev or
# the runtime shipped with the clang package), cmake and ninja (or make).
set -eu

usage() {
    echo "usage: $0 SECONDS [BUILD_DIR]" >&2
    exit 2
}

[ $# -ge 1 ] && [ $# -le 2 ] || usage
seconds=$1
case $seconds in
'' | *[!0-9]*) usage ;;
esac
build=${2:-build-fuzz}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
jobs=${PAGESTEAD_JOBS:-2}

CC=${CC:-clang}
CXX=${CXX:-clang++}
export CC CXX

generator=
if command -v ninja >/dev/null 2>&1; then
    generator="-G Ninja"
fi
if [ ! -f "$build/CMakeCache.txt" ]; then
    # shellcheck disable=SC2086 # generator is either empty or two words
    cmake -S "$source_dir" -B "$build" $generator \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DPAGESTEAD_FUZZ=ON \
        -DPAGESTEAD_BUILD_TESTS=OFF
else
    cmake -S "$source_dir" -B "$build" -DPAGESTEAD_FUZZ=ON -DPAGESTEAD_BUILD_TESTS=OFF
fi
cmake --build "$build" --parallel "$jobs" --target LoadFuzzer fuzz-seeds

corpus=$build/fuzz-corpus
artifacts=$build/fuzz-artifacts
mkdir -p "$corpus" "$artifacts"
cp "$build"/fuzz-seeds/* "$corpus"/

# Symbolised stacks in the reports; undefined behaviour stops the run like a crash. Leaks are
# checked after every input that grew the heap and once more at exit.
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:symbolize=1}
UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export ASAN_OPTIONS UBSAN_OPTIONS
if [ -z "${ASAN_SYMBOLIZER_PATH:-}" ]; then
    for candidate in llvm-symbolizer llvm-symbolizer-14; do
        if command -v "$candidate" >/dev/null 2>&1; then
            ASAN_SYMBOLIZER_PATH=$(command -v "$candidate")
            export ASAN_SYMBOLIZER_PATH
            break
        fi
    done
fi

status=0
"$build/fuzz/LoadFuzzer" \
    -max_total_time="$seconds" \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -malloc_limit_mb=100 \
    -detect_leaks=1 \
    -print_final_stats=1 \
    -artifact_prefix="$artifacts/" \
    "$corpus" || status=$?

if [ "$status" -ne 0 ]; then
    echo "run-fuzz.sh: the fuzzer stopped with status $status; inputs in $artifacts:" >&2
    ls -l "$artifacts" >&2
    exit "$status"
fi
echo "run-fuzz.sh: no fault found in $seconds s"

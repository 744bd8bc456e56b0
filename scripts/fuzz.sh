#!/bin/sh
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers) and runs them for a bounded time over their seed corpora: two
# thirds of it for the unit protocol, the rest shared by the stored-file readers and
# the cloud answers' readers.
#   scripts/fuzz.sh [seconds]        (default 30)
# Exits non-zero on a crash, leak or sanitizer report; the reproducer is left in
# build/fuzz/artifacts/.
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-30}"
build=build/fuzz
CC=clang-14 CXX=clang++-14 cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSHAFTALIGN_FUZZ=ON -DSHAFTALIGN_SANITIZE=ON -DSHAFTALIGN_TESTS=OFF -DSHAFTALIGN_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_replies fuzz_records fuzz_cloud
replies=$((seconds * 2 / 3))
[ "$replies" -ge 1 ] || replies=1
records=$(((seconds - replies) / 2))
[ "$records" -ge 1 ] || records=1
cloud=$((seconds - replies - records))
[ "$cloud" -ge 1 ] || cloud=1
# The seeds stay as they are; what the fuzzer finds goes to a scratch corpus.
mkdir -p "$build/corpus" "$build/corpus_records" "$build/corpus_cloud" "$build/artifacts"
# Leaks are looked for once, when the run ends (after every input it costs forty
# times the speed).
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp" \
    "$build/fuzz/fuzz_replies" -max_total_time="$replies" -max_len=2048 -timeout=10 -detect_leaks=0 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/" "$build/corpus" fuzz/corpus
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp" \
    "$build/fuzz/fuzz_records" -max_total_time="$records" -max_len=4096 -timeout=10 -detect_leaks=0 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/" "$build/corpus_records" fuzz/corpus_records
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
    LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp" \
    "$build/fuzz/fuzz_cloud" -max_total_time="$cloud" -max_len=8192 -timeout=10 -detect_leaks=0 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/" "$build/corpus_cloud" fuzz/corpus_cloud

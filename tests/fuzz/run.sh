#!/usr/bin/env bash
# Fuzzes the numeric field routines with libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer: builds the targets with clang++ into build-fuzz/
# (apart from the CMake build) and runs each for the given seconds.
#   tests/fuzz/run.sh [seconds]      default 60 per target
# New inputs go to build-fuzz/corpus/<target>; the seeds here stay untouched.
# A crash leaves its input in build-fuzz/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${1:-60}"
out=build-fuzz
flags=(-std=c++20 -O1 -g -ffp-contract=off -I.
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)

declare -A sources=(
    [field_text]=tests/fuzz/FieldTextFuzz.cpp
    [format_number]=tests/fuzz/FormatNumberFuzz.cpp
)

mkdir -p "$out"
for target in field_text format_number; do
    echo "== building $target"
    clang++ "${flags[@]}" "${sources[$target]}" run/NumericFields.cpp -o "$out/fuzz_$target"
done
for target in field_text format_number; do
    echo "== fuzzing $target for ${seconds}s"
    mkdir -p "$out/corpus/$target"
    "$out/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$out/${target}-" "$out/corpus/$target" "tests/fuzz/corpus/$target" \
        2>&1 | grep -E '^(stat::|==|INFO: (Loaded|seed)|#[0-9]+ *DONE)|ERROR|SUMMARY|abort|deadly'
done

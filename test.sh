#!/bin/bash
# Installs what is missing, builds, and runs every test: once in a release build and once more
# under AddressSanitizer and UndefinedBehaviorSanitizer; then fuzzes the definitions reader.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

# The code follows the .clang-format at the root.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DDARVONA_WERROR=ON
cmake --build build/release -j"$jobs"
ctest --test-dir build/release --output-on-failure
scripts/check-install.sh build/release

sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DDARVONA_WERROR=ON -DDARVONA_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="$sanitize"
cmake --build build/sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp" \
    ctest --test-dir build/sanitize --output-on-failure

# About a minute of libFuzzer on the definitions reader and what a loaded plan goes through,
# seeded with the sample plans and the inputs that once failed (fuzz/regressions). The inputs it
# finds are kept in build/fuzz/corpus for the next run, and a failing input is saved in
# build/fuzz/. Its scratch files go to memory when it can: every input is saved and synced.
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DDARVONA_FUZZ=ON -DDARVONA_GUI=OFF -DDARVONA_BENCH=OFF -DDARVONA_WERROR=ON
cmake --build build/fuzz -j"$jobs" --target definitions_file_fuzz
mkdir -p build/fuzz/corpus
fuzz_tmp=/dev/shm
[ -w "$fuzz_tmp" ] || fuzz_tmp="${TMPDIR:-/tmp}"
TMPDIR="$fuzz_tmp" build/fuzz/fuzz/definitions_file_fuzz -max_total_time=60 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ build/fuzz/corpus examples fuzz/regressions

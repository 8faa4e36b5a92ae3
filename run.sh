#!/bin/bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DDARVONA_BENCH=OFF
cmake --build build/release -j"$(nproc)"
exec build/release/src/app/darvona "$@"

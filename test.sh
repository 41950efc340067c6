#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything and runs all tests; then the
# windowless tests once more under the sanitizers. Each window test starts a display of its own.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh
scripts/format.sh --check
for preset in release sanitize; do
    cmake --preset "$preset"
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$((($(nproc) + 1) / 2))"
done

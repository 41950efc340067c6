#!/usr/bin/env bash
# Runs clang-tidy over the given C++ files, or else over all of them.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release --log-level=WARNING
(($#)) || set -- $(git ls-files '*.cpp')
printf '%s\0' "$@" | xargs -0 -n 1 -P "$(nproc)" clang-tidy --quiet -p build/release

#!/usr/bin/env bash
# Formats every C++ file; with --check, only reports those that differ.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
[[ ${1-} != --check ]] || mode=(--dry-run -Werror)
find platform common viewer reader maker tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format "${mode[@]}"

#!/usr/bin/env bash
# Installs what is missing, builds the maker and starts it: with the given arguments, or else on the guide.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/setup.sh"
(cd "$root" && cmake --preset release --log-level=WARNING && cmake --build --preset release --target quillbinder)
(($#)) || set -- "$root/examples/guide"
exec "$root/build/release/bin/quillbinder" "$@"

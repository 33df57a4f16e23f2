#!/usr/bin/env bash
# Sets up, builds and starts Tintwell.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exec "$root/build/Tintwell.app/Contents/bin/Tintwell" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Options go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
dir=$(./tools/build.sh release | tail -n 1)
exec "$dir/bin/farefair" "$@"

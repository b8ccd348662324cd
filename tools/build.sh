#!/usr/bin/env bash
# Configures and builds one flavour: release (default), debug or asan (Address + UB sanitizers).
# Prints the build folder on the last line. FF_JOBS caps the compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour="${1:-release}"
case "$flavour" in
  release) args=(-DCMAKE_BUILD_TYPE=Release) ;;
  debug) args=(-DCMAKE_BUILD_TYPE=Debug) ;;
  asan) args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DFF_SANITIZE=ON -DFF_BENCH=OFF) ;;
  *) echo "build.sh: unknown flavour '$flavour' (release, debug, asan)" >&2; exit 2 ;;
esac
dir="build/$flavour"
cmake -S . -B "$dir" -G Ninja "${args[@]}" >/dev/null
cmake --build "$dir" -j "${FF_JOBS:-$(nproc)}" >&2
echo "$dir"

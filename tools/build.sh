#!/usr/bin/env bash
# Configures and builds one flavour: release (default), debug, asan (Address + UB sanitizers) or
# web (the browser page, farefair.html and its files in build/web; run tools/setup-web.sh first).
# Prints the build folder on the last line. FF_JOBS caps the compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour="${1:-release}"
configure=(cmake)
case "$flavour" in
  release) args=(-DCMAKE_BUILD_TYPE=Release) ;;
  debug) args=(-DCMAKE_BUILD_TYPE=Debug) ;;
  asan) args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DFF_SANITIZE=ON -DFF_BENCH=OFF) ;;
  web)
    cache="${FF_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/farefair-web}"
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"  # Debian's emcc runs its JS tools on node
    configure=(emcmake cmake)
    args=(-DCMAKE_BUILD_TYPE=Release -DFF_BENCH=OFF -DFF_WEB_PREFIX="$cache/prefix" -DFF_CONTENT_DIR=/content) ;;
  *) echo "build.sh: unknown flavour '$flavour' (release, debug, asan, web)" >&2; exit 2 ;;
esac
dir="build/$flavour"
"${configure[@]}" -S . -B "$dir" -G Ninja "${args[@]}" >/dev/null
cmake --build "$dir" -j "${FF_JOBS:-$(nproc)}" >&2
echo "$dir"

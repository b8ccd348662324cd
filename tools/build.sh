#!/usr/bin/env bash
# Configures and builds one flavour: release (default), debug, asan (Address + UB sanitizers),
# web (the browser page, farefair.html and its files in build/web; run tools/setup-web.sh first),
# fuzz (clang: the libFuzzer targets of tests/fuzz and the game, under the sanitizers) or clang
# (the release flavour built by clang, to check that a recorded run replays the same across compilers).
# Prints the build folder on the last line. FF_JOBS caps the compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
flavour="${1:-release}"
configure=(cmake)
# The sanitizer flavours keep line tables only: reports still name file and line, and the build
# folder stays a few GB instead of ten (a clean CI clone builds three flavours).
lines_only=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
case "$flavour" in
  release) args=(-DCMAKE_BUILD_TYPE=Release) ;;
  debug) args=(-DCMAKE_BUILD_TYPE=Debug) ;;
  asan) args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DFF_SANITIZE=ON -DFF_BENCH=OFF "${lines_only[@]}") ;;
  web)
    cache="${FF_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/farefair-web}"
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"  # Debian's emcc runs its JS tools on node
    configure=(emcmake cmake)
    # em++ through ccache when it is there: a fresh clone (CI's) reuses the objects of earlier builds.
    if [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ] && command -v ccache >/dev/null; then
      export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
    fi
    args=(-DCMAKE_BUILD_TYPE=Release -DFF_BENCH=OFF -DFF_WEB_PREFIX="$cache/prefix" -DFF_CONTENT_DIR=/content) ;;
  fuzz) args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DFF_SANITIZE=ON -DFF_FUZZ=ON -DFF_BENCH=OFF
              -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${lines_only[@]}") ;;
  clang) args=(-DCMAKE_BUILD_TYPE=Release -DFF_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  *) echo "build.sh: unknown flavour '$flavour' (release, debug, asan, web, fuzz, clang)" >&2; exit 2 ;;
esac
targets=()
# The fuzz flavour also links the game itself: CI replays the kept recordings with it, as a clang build.
[[ "$flavour" == fuzz ]] && targets=(--target fuzz_all --target farefair)
dir="build/$flavour"
"${configure[@]}" -S . -B "$dir" -G Ninja "${args[@]}" >/dev/null
cmake --build "$dir" -j "${FF_JOBS:-$(nproc)}" "${targets[@]}" >&2
echo "$dir"

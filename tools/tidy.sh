#!/usr/bin/env bash
# Runs .clang-tidy's checks over the game's and the engine's sources (or the files named), with
# the compile commands of the release build (tools/build.sh release first). Fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build="build/release"
[[ -f "$build/compile_commands.json" ]] || { echo "tidy.sh: build $build first (tools/build.sh release)" >&2; exit 2; }
if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' | grep -v '^tests/\|^bench/')
fi
# The build's gcc-only warning flags mean nothing to clang.
printf '%s\0' "${files[@]}" |
  xargs -0 -n 8 -P "${FF_JOBS:-4}" clang-tidy -p "$build" --quiet --extra-arg=-Wno-unknown-warning-option
echo "tidy.sh: ${#files[@]} files pass"

#!/usr/bin/env bash
# Formats every C++ source of the repository with .clang-format, or with --check lists the files
# that are not formatted and fails (exit 1) when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-}"
case "$mode" in
  ""|--check) ;;
  *) echo "format.sh: unknown option '$mode' (none to format, --check to check)" >&2; exit 2 ;;
esac
command -v clang-format >/dev/null || { echo "format.sh: clang-format is missing (apt-get install clang-format)" >&2; exit 2; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ "$mode" == --check ]]; then
  unformatted=()
  for f in "${files[@]}"; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
  done
  if ((${#unformatted[@]})); then
    printf '%s\n' "${unformatted[@]}"
    echo "format.sh: ${#unformatted[@]} of ${#files[@]} files are not formatted (tools/format.sh formats them)" >&2
    exit 1
  fi
  echo "format.sh: all ${#files[@]} files are formatted"
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "${FF_JOBS:-4}" clang-format -i
  echo "format.sh: formatted ${#files[@]} files"
fi

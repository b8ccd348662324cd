#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. `--sanitize` runs them under ASan + UBSan,
# `--debug` in the debug flavour.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
flavour=release
case "${1:-}" in
  --sanitize) flavour=asan ;;
  --debug) flavour=debug ;;
  "") ;;
  *) echo "test.sh: unknown option '$1' (--sanitize, --debug)" >&2; exit 2 ;;
esac
dir=$(./tools/build.sh "$flavour" | tail -n 1)
# Mesa's software renderer frees with the wrong call inside LLVM, and its libraries keep some
# memory to the end; that is not ours to fix. Leaks anywhere else fail the test.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:alloc_dealloc_mismatch=0 UBSAN_OPTIONS=print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
ctest --test-dir "$dir" -j "$(nproc)" --output-on-failure --timeout 900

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
log="$dir/Testing/Temporary/ff-ctest.log"
ctest --test-dir "$dir" -j "$(nproc)" --output-on-failure --timeout 900 --output-log "$log" && exit 0
# Now and then LeakSanitizer's own stop-the-world tracer dies at exit after a test has passed
# ("Tracer caught signal 11"), a crash of the checker, not a leak. When every failure is that one,
# those tests run once more, still under the leak check; any other failure fails at once.
[ "$flavour" = asan ] || exit 1
failed=$(grep -c . "$dir/Testing/Temporary/LastTestsFailed.log" || true)
tracer=$(grep -c "LeakSanitizer has encountered a fatal error" "$log" || true)
[ "$failed" -gt 0 ] && [ "$failed" = "$tracer" ] || exit 1
echo "test.sh: the leak checker's tracer crashed in $failed passed test(s); running them again"
ctest --test-dir "$dir" --rerun-failed --output-on-failure --timeout 900

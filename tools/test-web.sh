#!/usr/bin/env bash
# Builds the web page and plays it in headless Chromium (tests/web/browser_test.mjs): first frame,
# touch and hold, pixels, a stored level across a reload, a second tab, the manifest, offline.
# `--shot FILE` also writes the phone-sized picture. Sets the web toolchain up first when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
export FF_JOBS="${FF_JOBS:-3}"
./tools/setup-web.sh >/dev/null
dir=$(./tools/build.sh web | tail -n 1)
node tests/web/browser_test.mjs "$dir" "$@"

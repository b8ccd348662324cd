#!/usr/bin/env bash
# Makes one montage of the game's own frames: the five themes mid-drive, a station with
# passengers boarding, a crash, the toll gate and the park.
#   tools/gallery.sh OUT.png [BUILD_DIR]      (default build/release)
# Each shot is a headless run of farefair with the bot driving (`--autoplay --level N --frames F
# --screenshot`); the crash comes from the bus scenario that drives into a crossing car on
# purpose (the bot avoids crashes). Needs ImageMagick's montage.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:?usage: gallery.sh OUT.png [BUILD_DIR]}
build=${2:-build/release}
bin="$build/bin/farefair"
work=$(mktemp -d -t gallery.XXXX)
trap 'rm -rf "$work"' EXIT

# name level frames
shots=(
  "city 1 500" "beach 2 500" "farm 3 500" "factory 4 500" "airport 5 500"
  "station 1 1250" "tollgate 1 1550" "park 1 2400"
)
printf '%s\n' "${shots[@]}" | xargs -P 4 -L 1 sh -c \
  '"$0" --headless --autoplay --reset-save --data-dir "'"$work"'/d_$1" --level "$2" --frames "$3" --screenshot "'"$work"'/$1.png" >/dev/null 2>&1' "$bin"
mkdir -p "$work/crash"
FF_SHOTS_DIR="$work/crash" "$build/tests/scenarios/test_scenarios" --gtest_filter='BusDriveShots.*' >/dev/null 2>&1 || true
cp "$work/crash/bus_crash_level2.png" "$work/crash.png"

order=(city beach farm factory airport station crash tollgate park)
files=()
for n in "${order[@]}"; do
  [ -f "$work/$n.png" ] || { echo "gallery: the $n shot is missing" >&2; exit 1; }
  files+=(-label "$n" "$work/$n.png")
done
montage "${files[@]}" -tile 5x -geometry 270x480+4+4 -pointsize 18 "$out"
echo "gallery: $out"

#!/usr/bin/env bash
# Makes the short video clip the game ships (content/Resources/Video/busdrive): frames of the bot
# driving level 1, drawn by the game itself headless on its virtual clock (so every run draws the
# same frames), one PNG per frame, and the clip's index.
#   tools/clipgen.sh [BINARY]
set -eu
bin=${1:-build/release/bin/farefair}
out=content/Resources/Video/busdrive
first=420 step=10 count=6 fps=8
tmp=$(mktemp -d)
mkdir -p "$out"
frames=()
for ((i = 0; i < count; i++)); do
  name=$(printf %03d "$i")
  "$bin" --headless --autoplay --frames $((first + i * step)) --data-dir "$tmp/save$i" --screenshot "$out/$name.png" >/dev/null 2>&1
  frames+=("\"Video/busdrive/$name\"")
done
rm -rf "$tmp"
(IFS=,; printf '{"fps": %d, "loop": true, "frames": [%s]}\n' "$fps" "${frames[*]}") >content/Resources/Video/busdrive.json
echo "clipgen: $count frames in $out"

#!/usr/bin/env bash
# Frame rate of the real game in a window on a two-core software GL machine: Mesa's llvmpipe with
# two threads, the process held to two processors, 540x960 under a private Xvfb.
#   bench/window/window_fps.sh BINARY [SCENE] [FRAMES] [RUNS]
# SCENE: level1 (default), level21, or park (the park with sixty visitors, from a save the bot
# made over levels 1-4). Each run plays FRAMES frames (default 1800) twice with the bot:
#   paced     as shipped, 60 fps pacing and the frame-rate governor; says if the governor stepped down
#   uncapped  no pacing (--uncapped): what the machine can draw
# and prints the game's own --stats lines for each: the wall time per frame (p50 as fps, p99), the
# main thread's CPU and the whole process's CPU per frame (the driver draws on its own threads;
# on a loaded machine the CPU figures say more than the wall ones) and the lit triangles drawn per
# frame. The load average is printed with each run. CPUS=0,1 and LP_THREADS=2 change the
# processors and the driver's threads.
# Needs Xvfb and sqlite3.
set -euo pipefail
bin=$(realpath "${1:?usage: window_fps.sh BINARY [level1|level21|park] [FRAMES] [RUNS]}")
scene=${2:-level1}
frames=${3:-1800}
runs=${4:-1}
cpus=${CPUS:-0,1}
threads=${LP_THREADS:-2}
for t in Xvfb sqlite3 taskset; do command -v $t >/dev/null || { echo "window_fps: $t is missing" >&2; exit 2; }; done

work=$(mktemp -d -t window_fps.XXXX)
disp=:$(( 500 + RANDOM % 400 ))
Xvfb "$disp" -screen 0 540x960x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
trap 'kill $xpid 2>/dev/null; wait $xpid 2>/dev/null; rm -rf "$work"' EXIT
sleep 1

case $scene in
  level1) args=(--autoplay --level 1) ;;
  level21) args=(--autoplay --level 21) ;;
  park)
    # The bot plays levels 1-4 without drawing (a few seconds), which unlocks rides; then the save
    # gets sixty visitors and the park as the mode to start in.
    "$bin" --headless --no-draw --data-dir "$work/park" --autoplay --levels 1-4 >/dev/null 2>&1
    visitors=$(printf '{"markToured":0,"money":50},%.0s' $(seq 60))
    sqlite3 "$work/park/prefs.db" "update prefs set kind = 3, value = '{\"lstTouristData\":[${visitors%,}]}' where key = 'tourist_data';
                                   update prefs set value = 2 where key = 'game_type';"
    args=(--autoplay) ;;
  *) echo "window_fps: no scene '$scene' (level1, level21, park)" >&2; exit 2 ;;
esac

one() {  # mode run
  local data="$work/data_$1_$2"
  rm -rf "$data"
  if [ "$scene" = park ]; then cp -r "$work/park" "$data"; else mkdir -p "$data"; fi
  local extra=()
  [ "$1" = uncapped ] && extra=(--uncapped)
  echo "== $scene $1, run $2, $frames frames, load average $(cut -d' ' -f1-3 /proc/loadavg)"
  DISPLAY=$disp LP_NUM_THREADS=$threads taskset -c "$cpus" "$bin" --data-dir "$data" "${args[@]}" --frames "$frames" \
    --stats "${extra[@]}" >"$work/log" 2>&1 || true
  grep -E '^stats: (wall time|main-thread CPU|process CPU|lit triangles)' "$work/log" || { tail -5 "$work/log"; return; }
  if grep -q 'frame rate: down to' "$work/log"; then grep -m1 'frame rate: down to' "$work/log"
  else echo "governor: stayed at 60 fps"; fi
}

for r in $(seq "$runs"); do
  one paced "$r"
  one uncapped "$r"
done

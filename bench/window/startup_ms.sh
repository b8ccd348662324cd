#!/usr/bin/env bash
# Launch to first frame of the real game in a 540x960 window under a private Xvfb, read from the
# game's own log line ("display: first frame presented N ms after launch").
#   bench/window/startup_ms.sh RUNS BINARY [BINARY...]
# The binaries take turns, so a before and an after meet the same load. Each has a save folder of
# its own, made by a first launch that is not counted (NEW_SAVE=1 makes a new one for every run,
# as a first launch). Prints one line per run, then the median and the range of each binary, with
# the load average before and after. LP_THREADS=2 sets the driver's threads.
# Needs Xvfb.
set -euo pipefail
runs=${1:?usage: startup_ms.sh RUNS BINARY [BINARY...]}
shift
[ $# -gt 0 ] || { echo "usage: startup_ms.sh RUNS BINARY [BINARY...]" >&2; exit 2; }
bins=()
for b in "$@"; do bins+=("$(realpath "$b")"); done
work=$(mktemp -d)
display=:$((500 + RANDOM % 400))
Xvfb "$display" -screen 0 540x960x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1

launch() {  # BINARY SAVE_FOLDER -> milliseconds, or "-" when the line is missing
  DISPLAY=$display LP_NUM_THREADS=${LP_THREADS:-2} "$1" --data-dir "$2" --frames 30 2>&1 |
    sed -n 's/.*first frame presented \([0-9.]*\) ms.*/\1/p' | head -1 | grep . || echo -
}

for i in "${!bins[@]}"; do
  mkdir -p "$work/save$i"
  [ "${NEW_SAVE:-0}" = 1 ] || launch "${bins[$i]}" "$work/save$i" >/dev/null
done
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for run in $(seq "$runs"); do
  line="run $run:"
  for i in "${!bins[@]}"; do
    save=$work/save$i
    if [ "${NEW_SAVE:-0}" = 1 ]; then rm -rf "$save" && mkdir -p "$save"; fi
    ms=$(launch "${bins[$i]}" "$save")
    echo "$ms" >>"$work/ms$i"
    line="$line $ms"
  done
  echo "$line"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
for i in "${!bins[@]}"; do
  grep -v '^-$' "$work/ms$i" | sort -n | awk -v name="${bins[$i]}" \
    '{ v[NR] = $1 } END { if (NR) printf "%s: median %s ms, %s to %s ms, %d runs\n", name, v[int((NR + 1) / 2)], v[1], v[NR], NR }'
done

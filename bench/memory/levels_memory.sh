#!/usr/bin/env bash
# Resident memory of the real game played by the bot over a range of levels, level by level.
#   bench/memory/levels_memory.sh BINARY [LEVELS] [RUNS] [MODE]
# LEVELS: a range such as 1-21 (default). MODE:
#   headless  (default) --headless, drawn offscreen on the virtual clock
#   no-draw   --headless --no-draw
#   window    in a 540x960 window under a private Xvfb, --uncapped (it plays in real time: about
#             two minutes a level with its park stay)
# Each run starts from an empty save and prints its load average; at the end, for each level, the
# resident memory when it was passed and the peak so far (p50 and max over the runs, MB), then the
# whole run's peak and its frames a second. JOBS=N plays N runs at once (default 1). It measures
# and asserts nothing.
# Needs Xvfb for MODE window.
set -euo pipefail
bin=$(realpath "${1:?usage: levels_memory.sh BINARY [LEVELS] [RUNS] [headless|no-draw|window]}")
levels=${2:-1-21}
runs=${3:-3}
mode=${4:-headless}
jobs=${JOBS:-1}

work=$(mktemp -d -t levels_memory.XXXX)
cleanup() { [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT
case $mode in
  headless) args=(--headless) ;;
  no-draw) args=(--headless --no-draw) ;;
  window)
    command -v Xvfb >/dev/null || { echo "levels_memory: Xvfb is missing" >&2; exit 2; }
    export DISPLAY=:$(( 500 + RANDOM % 400 ))
    Xvfb "$DISPLAY" -screen 0 540x960x24 -nolisten tcp >/dev/null 2>&1 & xpid=$!
    sleep 1
    args=(--uncapped) ;;
  *) echo "levels_memory: no mode '$mode' (headless, no-draw, window)" >&2; exit 2 ;;
esac

one() {  # run
  echo "== $mode levels $levels, run $1, load average $(cut -d' ' -f1-3 /proc/loadavg)"
  "$bin" "${args[@]}" --autoplay --levels "$levels" --stats --data-dir "$work/data$1" --reset-save \
    >"$work/log$1" 2>&1 || echo "run $1: the game exited with an error" >&2
  grep -E '^stats: (peak resident|[0-9]+ frames in)' "$work/log$1" || tail -5 "$work/log$1"
}

for r in $(seq "$runs"); do
  one "$r" &
  (( r % jobs == 0 )) && wait
done
wait

# p50 and max of each level's figures over the runs.
cat "$work"/log* | awk '
  /^stats: memory after level/ { l = $5 + 0; n[l]++; res[l, n[l]] = $7; hwm[l, n[l]] = $12; if (l > top) top = l }
  /^stats: peak resident memory/ { peaks[++np] = $5 }
  /^stats: [0-9]+ frames in/ { fps[++nf] = $8 }
  function sort(a, k,   i, j, t) { for (i = 2; i <= k; i++) for (j = i; j > 1 && a[j - 1] > a[j]; j--) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t } }
  function p50(a, k) { sort(a, k); return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2 }
  function pick(src, l, k, dst,   i) { for (i = 1; i <= k; i++) dst[i] = src[l, i] }
  END {
    print "level  resident p50 / max (MB)  peak so far p50 / max (MB)  runs"
    for (l = 1; l <= top; l++) {
      if (!n[l]) continue
      delete a; pick(res, l, n[l], a); r50 = p50(a, n[l]); rmax = a[n[l]]
      delete b; pick(hwm, l, n[l], b); h50 = p50(b, n[l]); hmax = b[n[l]]
      printf "%5d  %12.1f / %-10.1f  %15.1f / %-10.1f  %d\n", l, r50, rmax, h50, hmax, n[l]
    }
    if (np) { printf "peak of the whole run: p50 %.1f MB, max ", p50(peaks, np); printf "%.1f MB over %d runs\n", peaks[np], np }
    if (nf) printf "frames a second: p50 %.1f\n", p50(fps, nf)
  }'

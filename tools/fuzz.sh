#!/usr/bin/env bash
# Runs one libFuzzer target for SECONDS: tools/fuzz.sh TARGET SECONDS (targets: template scene
# record uipackage xml adconfig remoteconfig image, or "list"). Builds the fuzz flavour (clang)
# unless FF_FUZZ_NO_BUILD is set. The corpus grows in build/fuzz/corpus/TARGET, seeded from the
# shipped content; a crash, leak or hang is written to build/fuzz/findings/TARGET and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=(template scene record uipackage xml adconfig remoteconfig image)
target="${1:-}"
seconds="${2:-60}"
if [[ "$target" == list ]]; then echo "${targets[*]}"; exit 0; fi
if [[ ! " ${targets[*]} " =~ " $target " ]] || ! [[ "$seconds" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/fuzz.sh TARGET SECONDS (TARGET: ${targets[*]})" >&2
  exit 2
fi
[[ -n "${FF_FUZZ_NO_BUILD:-}" ]] || ./tools/build.sh fuzz >/dev/null
corpus="build/fuzz/corpus/$target"
findings="build/fuzz/findings/$target"
mkdir -p "$corpus" "$findings"
seeds="$(mktemp -d)"
trap 'rm -rf "$seeds"' EXIT
res=content/Resources
case "$target" in
  template) for f in $res/Prefabs/*.json $res/Prefabs/*/*.json; do cp "$f" "$seeds/$(basename "$(dirname "$f")")_$(basename "$f")"; done ;;
  scene) cp content/Scenes/*.json "$seeds"/ ;;
  record) cp tests/fuzz/seeds/record/*.json "$seeds"/ ;;
  uipackage) cp $res/UI/*.json "$seeds"/ ;;
  xml) cp $res/Langue/*.xml "$seeds"/ ;;
  adconfig) cp $res/cfg/AdCfg.json "$seeds"/ ;;
  remoteconfig)
    cp $res/cfg/AdCfg.json "$seeds"/
    python3 -c 'import json,sys; print(json.dumps({"Ad_Cfg_V1": open(sys.argv[1]).read(), "Use_Billboard": "1"}))' \
      $res/cfg/AdCfg.json > "$seeds/remote.json" ;;
  image) find content -name '*.png' -o -name '*.jpg' | xargs -r cp -t "$seeds"/ ;;
esac
# Leaks are looked for after every input; at exit the engine still holds what it keeps to the end.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:leak_check_at_exit=0}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
log="build/fuzz/findings/$target.log"
touch "$seeds/.start"
status=0
# stb_image reserves (without touching) a buffer of 2 GB for some broken PNGs; only memory in use counts.
limits=(-rss_limit_mb=2048)
[[ "$target" == image ]] && limits+=(-malloc_limit_mb=4096)
"build/fuzz/bin/fuzz_$target" "$corpus" "$seeds" -max_total_time="$seconds" -timeout=20 "${limits[@]}" \
  -max_len=262144 -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1 || status=$?
execs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | tail -n 1 | grep -o '[0-9]*$' || echo 0)
found=$(find "$findings" -type f -newer "$seeds/.start" | wc -l)
echo "fuzz $target: $execs runs in ${seconds} s, corpus $(find "$corpus" -type f | wc -l) inputs, findings $found (log: $log)"
[[ $status -eq 0 ]] || { tail -n 40 "$log" >&2; exit 1; }

#!/usr/bin/env bash
# Draws docs/architecture.svg from the library graph CMake knows: the engine's and the game's
# libraries and the executables over them (tests and benchmarks left out), arrows pointing down
# to what a target links, every arrow implied by two others dropped. Needs graphviz.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/release}"
[ -f "$build/CMakeCache.txt" ] || { echo "archgraph: configure $build first (tools/build.sh)" >&2; exit 2; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cat > "$build/CMakeGraphVizOptions.cmake" <<'EOF'
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "^test_" "^bench_" "^models_visit$")
EOF
(cd "$build" && cmake --graphviz="$tmp/graph.dot" . >/dev/null)
python3 - "$tmp/graph.dot" > "$tmp/clean.dot" <<'EOF'
import re, sys
text = open(sys.argv[1]).read().split("subgraph clusterLegend")[0] + open(sys.argv[1]).read().split("}", 1)[1]
names = dict(re.findall(r'"(node\d+)" \[ label = "([^"]+)"', text))
edges = sorted({(names[a], names[b]) for a, b in re.findall(r'"(node\d+)" -> "(node\d+)"', text)})
def style(n):
    if n.startswith("eng_"): return 'shape=box, style="rounded,filled", fillcolor="#dde7f3"'
    if n.startswith("ff_"): return 'shape=box, style="rounded,filled", fillcolor="#f6e3c6"'
    return 'shape=box, style="rounded,filled", fillcolor="#d8efd3"'
print('digraph layers {\n  rankdir=TB; node [fontname="DejaVu Sans", fontsize=11]; edge [color="#666666", arrowsize=0.6];')
print('  subgraph cluster_platform { label="platform/ (namespace eng)"; fontname="DejaVu Sans"; color="#9fb3cc";')
for n in sorted(names.values()):
    if n.startswith("eng_"): print(f'    "{n}" [{style(n)}];')
print('  }')
for n in sorted(names.values()):
    if not n.startswith("eng_"): print(f'  "{n}" [{style(n)}];')
for a, b in edges: print(f'  "{a}" -> "{b}";')
print('}')
EOF
tred "$tmp/clean.dot" > "$tmp/reduced.dot"
dot -Tsvg -o docs/architecture.svg "$tmp/reduced.dot"
[ -z "${ARCHGRAPH_PNG:-}" ] || dot -Tpng -o "$ARCHGRAPH_PNG" "$tmp/reduced.dot"
echo "docs/architecture.svg"

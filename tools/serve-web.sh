#!/usr/bin/env bash
# Serves the web build (build/web, made by `tools/build.sh web`) on 127.0.0.1 for a person to try:
# open the printed address in a browser (a phone on the same machine, or through a tunnel). The
# service worker needs a secure origin, which 127.0.0.1 is. Usage: tools/serve-web.sh [PORT]
set -euo pipefail
cd "$(dirname "$0")/.."
port="${1:-8080}"
[ -f build/web/farefair.html ] || { echo "serve-web: no build/web/farefair.html; run tools/build.sh web first" >&2; exit 1; }
echo "serve-web: http://127.0.0.1:$port/farefair.html"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web

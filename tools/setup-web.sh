#!/usr/bin/env bash
# Sets up the web build: Emscripten and Chromium from Debian, the libraries the game links built
# for WebAssembly from Debian's own source packages, the browser driver from npm. Idempotent:
# each library is built once into the cache (FF_WEB_CACHE, default ~/.cache/farefair-web), which
# lives outside the clone so every clone and CI reuse it. FF_JOBS caps the compile jobs (default 3).
# Prints the cache folder on the last line. `--check` builds and installs nothing: it names what is
# missing and fails when anything is.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
cache="${FF_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/farefair-web}"
prefix="$cache/prefix" src="$cache/src" work="$cache/build"
jobs="${FF_JOBS:-3}"
check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "setup-web: unknown option '$1' (--check)" >&2; exit 2 ;;
esac
missing=()
[ "$check" = 1 ] || mkdir -p "$prefix/stamps" "$prefix/include" "$prefix/lib/pkgconfig" "$src" "$work"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"  # Debian's emcc runs its JS tools on node
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

apt_install() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "setup-web: installing ${missing[*]}" >&2
  $SUDO apt-get update -qq -o DPkg::Lock::Timeout=600
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq -o DPkg::Lock::Timeout=600 \
    --no-install-recommends "${missing[@]}" >/dev/null
}

# apt-get source needs source entries for the suites the machine installs from.
ensure_deb_src() {
  local list=/etc/apt/sources.list.d/farefair-src.sources
  if apt-get source --print-uris -qq libsdl2 2>/dev/null | grep -q dsc; then return 0; fi
  echo "setup-web: adding Debian source entries ($list)" >&2
  $SUDO tee "$list" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $SUDO apt-get update -qq -o DPkg::Lock::Timeout=600
}

# fetch PACKAGE: unpacks Debian's source of PACKAGE under src/ and prints its folder. When the
# newest version cannot be fetched, older ones listed by apt are tried in turn.
fetch() {
  local pkg=$1 dir
  dir=$(find "$src" -maxdepth 1 -type d -name "$pkg-[0-9]*" | sort | tail -n 1)
  if [ -z "$dir" ]; then
    local v
    for v in $(apt-cache showsrc "$pkg" | awk '/^Version:/ {print $2}'); do
      (cd "$src" && apt-get source -qq "$pkg=$v" >/dev/null 2>&1) && break
    done
    dir=$(find "$src" -maxdepth 1 -type d -name "$pkg-[0-9]*" | sort | tail -n 1)
  fi
  [ -n "$dir" ] || { echo "setup-web: cannot fetch the source of $pkg" >&2; return 1; }
  echo "$dir"
}

# stamp NAME: true when NAME is built. Under --check a missing one is noted and counts as built,
# so nothing is built.
stamp() {
  [ -f "$prefix/stamps/$1" ] && return 0
  [ "$check" = 1 ] || return 1
  missing+=("$1")
}
done_stamp() { touch "$prefix/stamps/$1"; echo "setup-web: built $1" >&2; }

# cmake_lib NAME SRC_DIR [cmake args...]: configures, builds and installs one CMake project.
cmake_lib() {
  local name=$1 dir=$2; shift 2
  rm -rf "$work/$name"
  nice emcmake cmake -S "$dir" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$name.log" 2>&1 || { tail -n 30 "$work/$name.log" >&2; return 1; }
  nice cmake --build "$work/$name" -j "$jobs" >>"$work/$name.log" 2>&1 || { tail -n 30 "$work/$name.log" >&2; return 1; }
  cmake --install "$work/$name" >>"$work/$name.log" 2>&1
}

build_sdl2() {
  stamp sdl2-2.26.5 && return 0
  cmake_lib sdl2 "$(fetch libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  done_stamp sdl2-2.26.5
}

build_sdl2_mixer() {
  stamp sdl2_mixer-2.6.2 && return 0
  # The game's sounds are WAV files: every other codec stays out of the download.
  cmake_lib sdl2_mixer "$(fetch libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_WAVPACK=OFF
  [ -f "$prefix/lib/pkgconfig/SDL2_mixer.pc" ] || write_pc SDL2_mixer "-I\${includedir}/SDL2" "-lSDL2_mixer" "sdl2"
  done_stamp sdl2_mixer-2.6.2
}

build_bullet() {
  stamp bullet-3.24 && return 0
  cmake_lib bullet "$(fetch bullet)" -DBUILD_BULLET3=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF \
    -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF \
    -DBULLET2_MULTITHREADING=OFF -DUSE_DOUBLE_PRECISION=OFF -DINSTALL_LIBS=ON -DUSE_GLUT=OFF
  done_stamp bullet-3.24
}

# Bookworm's source of recastnavigation (1.5.1) is no longer on the mirror; the next Debian
# release's (1.6.0, the same API for what the game uses) is fetched from the pool and checked.
build_recast() {
  stamp recast-1.6.0 && return 0
  local dir tarball=recastnavigation_1.6.0+dfsg.orig.tar.gz
  local sum=d2f4a25e6e21d72f0cea4dd45152c790ffb312d7675582126602242102bdfec7
  dir=$(find "$src" -maxdepth 1 -type d -name "recastnavigation-1.6.0" | head -n 1)
  if [ -z "$dir" ]; then
    [ -f "$src/$tarball" ] || curl -fsS -m 300 -o "$src/$tarball" \
      "http://deb.debian.org/debian/pool/main/r/recastnavigation/$tarball"
    echo "$sum  $src/$tarball" | sha256sum -c --quiet - || { rm -f "$src/$tarball"; return 1; }
    tar -xzf "$src/$tarball" -C "$src"
    dir="$src/recastnavigation-1.6.0"
  fi
  cmake_lib recast "$dir" -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
    -DRECASTNAVIGATION_EXAMPLES=OFF
  done_stamp recast-1.6.0
}

build_freetype() {
  stamp freetype-2.12.1 && return 0
  cmake_lib freetype "$(fetch freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  done_stamp freetype-2.12.1
}

build_harfbuzz() {
  stamp harfbuzz-6.0.0 && return 0
  cmake_lib harfbuzz "$(fetch harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
  [ -f "$prefix/lib/pkgconfig/harfbuzz.pc" ] || write_pc harfbuzz "-I\${includedir}/harfbuzz" "-lharfbuzz" "freetype2"
  done_stamp harfbuzz-6.0.0
}

build_pugixml() {
  stamp pugixml-1.13 && return 0
  cmake_lib pugixml "$(fetch pugixml)" -DPUGIXML_BUILD_TESTS=OFF
  done_stamp pugixml-1.13
}

# SQLite's source tree makes its one-file amalgamation with a host build (tclsh); that file is
# then compiled for the web without threads or extension loading.
build_sqlite() {
  stamp sqlite-3.40.1 && return 0
  apt_install tcl
  local dir b="$work/sqlite"
  dir=$(fetch sqlite3)
  rm -rf "$b" && mkdir -p "$b"
  (cd "$b" && "$dir/configure" >/dev/null && nice make sqlite3.c >/dev/null)
  nice emcc -O2 -c "$b/sqlite3.c" -o "$b/sqlite3.o" -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_FOREIGN_KEYS=1
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$dir/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null || cp "$b/sqlite3.h" "$prefix/include/"
  write_pc sqlite3 "" "-lsqlite3"
  done_stamp sqlite-3.40.1
}

# libcrypto only, without assembly, threads, sockets or engines.
build_openssl() {
  stamp openssl-3.0 && return 0
  local dir b="$work/openssl"
  dir=$(fetch openssl)
  rm -rf "$b" && cp -r "$dir" "$b"
  (cd "$b" && ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-engine \
      no-tests no-ui-console no-sock no-afalgeng no-async no-secure-memory \
      --prefix="$prefix" --openssldir="$prefix/ssl" CC=emcc AR=emar RANLIB=emranlib >/dev/null &&
    nice make -j "$jobs" build_generated >/dev/null 2>&1 && nice make -j "$jobs" libcrypto.a >"$b.log" 2>&1) ||
    { tail -n 30 "$b.log" >&2; return 1; }
  cp "$b/libcrypto.a" "$prefix/lib/"
  rm -rf "$prefix/include/openssl" && cp -r "$b/include/openssl" "$prefix/include/"
  write_pc libcrypto "" "-lcrypto"
  done_stamp openssl-3.0
}

# Header-only libraries come from the machine's -dev packages; stb's two implementations are
# compiled once into a small library, as Debian's libstb is for the desktop.
copy_headers() {
  stamp headers-1 && return 0
  apt_install nlohmann-json3-dev libglm-dev libspdlog-dev libfmt-dev libstb-dev
  local d
  for d in nlohmann glm spdlog fmt stb; do
    rm -rf "$prefix/include/$d" && cp -rL "/usr/include/$d" "$prefix/include/$d"
  done
  [ -d /usr/include/CLI ] && rm -rf "$prefix/include/CLI" && cp -rL /usr/include/CLI "$prefix/include/CLI"
  [ -f /usr/include/tiny_gltf.h ] && cp -L /usr/include/tiny_gltf.h "$prefix/include/"
  printf '#define STB_IMAGE_IMPLEMENTATION\n#include <stb_image.h>\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#include <stb_image_write.h>\n' \
    >"$work/stb.c"
  emcc -O2 -I"$prefix/include/stb" -c "$work/stb.c" -o "$work/stb.o"
  emar rcs "$prefix/lib/libstb.a" "$work/stb.o"
  write_pc stb "-I\${includedir}/stb" "-lstb"
  write_pc glesv2 "" ""  # WebGL 2 comes with Emscripten's own GL library
  done_stamp headers-1
}

# tinygltf is one header whose implementation Debian compiles into a library; here it is compiled
# once the same way, over the stb and JSON headers copied above.
build_tinygltf() {
  stamp tinygltf-2.7 && return 0
  apt_install libtinygltf-dev
  cp -L /usr/include/tiny_gltf.h "$prefix/include/"
  printf '#define TINYGLTF_IMPLEMENTATION\n#include <tiny_gltf.h>\n' >"$work/tinygltf.cpp"
  nice em++ -std=c++20 -O2 -fwasm-exceptions -isystem "$prefix/include" -isystem "$prefix/include/stb" \
    -c "$work/tinygltf.cpp" -o "$work/tinygltf.o"
  emar rcs "$prefix/lib/libtinygltf.a" "$work/tinygltf.o"
  write_pc tinygltf "" "-ltinygltf"
  done_stamp tinygltf-2.7
}

# write_pc NAME CFLAGS LIBS [REQUIRES]: a pkg-config file for a library built here by hand.
write_pc() {
  cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
includedir=\${prefix}/include
libdir=\${prefix}/lib
Name: $1
Description: $1 for the web build
Version: 0
Requires: ${4:-}
Cflags: -I\${includedir} $2
Libs: -L\${libdir} $3
EOF
}

# Chromium drives the browser test through puppeteer-core, which uses the system's Chromium.
setup_browser() {
  apt_install chromium fonts-noto-core fonts-dejavu-core
  if [ ! -d "$cache/node/node_modules/puppeteer-core" ]; then
    command -v npm >/dev/null || apt_install npm
    mkdir -p "$cache/node"
    (cd "$cache/node" && npm install --silent --no-audit --no-fund puppeteer-core@23 >/dev/null)
  fi
}

# --check: the toolchain, the libraries and the browser, without touching any of them.
check_only() {
  local p
  for p in emscripten python3-fonttools fonts-noto-cjk chromium; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  build_all
  [ -d "$cache/node/node_modules/puppeteer-core" ] || missing+=(puppeteer-core)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "setup-web: missing in $cache: ${missing[*]}"
    return 1
  fi
  echo "$cache"
}

build_all() {
  copy_headers
  build_tinygltf
  build_sdl2
  build_sdl2_mixer
  build_freetype
  build_harfbuzz
  build_bullet
  build_pugixml
  build_sqlite
  build_openssl
  build_recast
}

if [ "$check" = 1 ]; then
  check_only
  exit
fi
apt_install emscripten dpkg-dev cmake ninja-build pkg-config python3 python3-fonttools fonts-noto-cjk ccache curl
ensure_deb_src
build_all
setup_browser
echo "$cache"

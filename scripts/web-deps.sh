#!/usr/bin/env bash
# Builds the libraries of the web build with Debian's emscripten, from Debian's own source
# packages, into a cache outside the source tree (BRAWL_WEB_CACHE, default ~/.cache/brawl-web).
# emscripten's ports download from the internet, so none is used. Each library is built once:
# a stamp in the cache says it is there. Prints one line per step; the output goes to a log.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/steps.sh
source "$here/scripts/steps.sh"

cache="${BRAWL_WEB_CACHE:-$HOME/.cache/brawl-web}"
prefix="$cache/prefix"
sources="$cache/sources"
apt_dir="$cache/apt"
mkdir -p "$prefix/include" "$prefix/lib" "$sources" "$apt_dir/lists/partial" "$apt_dir/archives/partial"
jobs="$(nproc)"

# A separate apt configuration with deb-src entries for the archive the machine already uses,
# so the machine's own apt setup is left as it is.
apt_source=(apt-get -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
            -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache::Archives=$apt_dir/archives"
            -o "Dir::Cache=$apt_dir" -o "APT::Sandbox::User=root")

write_source_list() {
    mkdir -p "$apt_dir/parts"
    : >"$apt_dir/sources.list"
    if [ -f /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$apt_dir/parts/debian-src.sources"
    fi
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >"$apt_dir/sources.list"
    fi
}

# Unpacks Debian's source package `$1` into the cache (patches applied); prints its folder.
fetch_source() {
    local package="$1"
    local found
    found="$(find "$sources" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -n 1)"
    if [ -z "$found" ]; then
        (cd "$sources" && "${apt_source[@]}" source "$package") >>"$BRAWL_LOG" 2>&1
        found="$(find "$sources" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -n 1)"
    fi
    [ -n "$found" ] || { echo "web-deps: no source of $package was unpacked" >&2; return 1; }
    echo "$found"
}

built() { [ -f "$prefix/.built-$1" ]; }
mark_built() { touch "$prefix/.built-$1"; }

# Builds and installs the CMake project of Debian's source package `$1` with the options given.
# (The steps run as the condition of `step`, where `set -e` does not hold: each failure returns.)
emcmake_build() {
    local source_dir build_dir
    source_dir="$(fetch_source "$1")" || return 1
    build_dir="$source_dir/build-web"
    shift
    emcmake cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" || return 1
    cmake --build "$build_dir" -j "$jobs" || return 1
    cmake --install "$build_dir"
}

build_sdl() {
    emcmake_build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF
}

build_freetype() {
    emcmake_build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
        -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_ttf() {
    emcmake_build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
}

# Only what the game plays: the mixer's own WAV reader, no decoder library.
build_mixer() {
    emcmake_build libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
        -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_GME=OFF -DSDL2MIXER_MOD=OFF \
        -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
        -DSDL2MIXER_WAVPACK=OFF
}

# The amalgamation is generated on the host (it needs tclsh), then compiled for the browser
# without threads or extension loading.
build_sqlite() {
    local src
    src="$(fetch_source sqlite3)" || return 1
    if [ ! -f "$src/build-host/sqlite3.c" ]; then
        mkdir -p "$src/build-host"
        (cd "$src/build-host" && ../configure >/dev/null && make sqlite3.c) || return 1
    fi
    emcc -O2 -c "$src/build-host/sqlite3.c" -o "$src/build-host/sqlite3.o" -DSQLITE_THREADSAFE=0 \
        -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 || return 1
    emar rcs "$prefix/lib/libsqlite3.a" "$src/build-host/sqlite3.o" || return 1
    cp "$src/build-host/sqlite3.h" "$src/build-host/sqlite3ext.h" "$prefix/include/"
}

# Bullet's three libraries the ragdolls use, in single precision as Debian's own package.
build_bullet() {
    emcmake_build bullet -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
        -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
        -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
        -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DUSE_DOUBLE_PRECISION=OFF -DBULLET2_MULTITHREADING=OFF
}

# Header-only libraries come from the machine's own Debian packages (packages.txt), copied so
# that the browser's compiler sees them and no other host header.
build_headers() {
    local into="$prefix/include/web-headers"
    mkdir -p "$into/stb"
    cp -r /usr/include/nlohmann /usr/include/CLI "$into/" || return 1
    # libcurl's headers only declare what the request code names; the browser's fetch sends.
    cp -r "$(dirname "$(find /usr/include -name curl.h -path '*curl/curl.h' | head -n 1)")" "$into/" || return 1
    cp /usr/include/stb/stb_image.h /usr/include/stb/stb_image_write.h "$into/stb/"
}

command -v emcc >/dev/null || { echo "web-deps: emcc is missing (apt-get install emscripten)" >&2; exit 1; }
# emscripten's optimiser runs on the system's node modules.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

if ! built sources; then
    write_source_list
    step "web-deps: reading Debian's source package lists" "${apt_source[@]}" update
    mark_built sources
fi
# The headers are copied every time: a new header-only library needs no new stamp.
step "web-deps: copying the header-only libraries" build_headers
for library in sdl freetype ttf mixer sqlite bullet; do
    if built "$library"; then
        echo "web-deps: $library is in $prefix"
    else
        step "web-deps: building $library for the browser" "build_$library"
        mark_built "$library"
    fi
done

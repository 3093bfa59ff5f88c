#!/usr/bin/env bash
# The web build: brawl in a browser, from the same code.
#   scripts/web.sh              sets up, builds and serves build/web on port 8080
#   scripts/web.sh setup        installs the packages and builds the libraries for the browser
#   scripts/web.sh build        builds brawl.html, brawl.js, brawl.wasm and brawl.data
#   scripts/web.sh serve [PORT] serves build/web to this machine and its network
#   scripts/web.sh test         plays the served page in headless Chromium (the browser test)
# Prints one line per step; the tools' output goes to a log whose path is printed on failure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
# shellcheck source=scripts/steps.sh
source scripts/steps.sh
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

install_web_packages() {
    mapfile -t packages < <(grep -v -E '^\s*(#|$)' packages-web.txt)
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        echo "web: the ${#packages[@]} packages of packages-web.txt are installed"
        return
    fi
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    step "web: updating the package lists" "${as_root[@]}" apt-get update
    step "web: installing ${#missing[@]} packages" \
        "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

setup() {
    scripts/setup.sh
    install_web_packages
    scripts/web-deps.sh
}

build() {
    step "web: configuring the web build" cmake --preset web
    step "web: building brawl for the browser (build/web)" cmake --build --preset web --target brawl
    echo "web: build/web/brawl.html, brawl.js, brawl.wasm and brawl.data are ready"
}

serve() {
    local port="${1:-8080}"
    echo "web: serving build/web on port $port; on this machine open http://localhost:$port/brawl.html"
    echo "web: on a phone on the same network open http://<this machine's address>:$port/brawl.html"
    exec node scripts/web/serve.mjs build/web "$port" 0.0.0.0
}

case "${1:-all}" in
setup) setup ;;
build) build ;;
serve) serve "${2:-8080}" ;;
test) exec node scripts/web/browser-test.mjs build/web ;;
all)
    setup
    build
    serve "${2:-8080}"
    ;;
*)
    echo "usage: scripts/web.sh [setup|build|serve [PORT]|test]" >&2
    exit 2
    ;;
esac

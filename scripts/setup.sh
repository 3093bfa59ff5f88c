#!/usr/bin/env bash
# Installs the Debian packages of packages.txt (as root, or through sudo). Prints one line per
# step; the package manager's own output goes to a log, whose path is printed if a step fails.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=scripts/steps.sh
source "$here/scripts/steps.sh"
mapfile -t packages < <(grep -v -E '^\s*(#|$)' "$here/packages.txt")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
    echo "setup: the ${#packages[@]} packages of packages.txt are installed"
    exit 0
fi

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
step "setup: updating the package lists" "${as_root[@]}" apt-get update
step "setup: installing ${#missing[@]} packages" \
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Wirrlauf's two set-up commands on a Debian machine:
#   ./dev.sh run    install what is missing, build, start the program
#   ./dev.sh test   install what is missing, build, run every test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev fonts-dejavu-core
    libgtest-dev libbenchmark-dev
    clang clang-format libclang-rt-14-dev
    xvfb xdotool x11-utils imagemagick python3 locales
    desktop-file-utils appstream dpkg-dev file
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi
}

jobs() { nproc 2>/dev/null || echo 2; }

build() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j"$(jobs)"
}

check_format() {
    local files
    files=$(git ls-files '*.cpp' '*.h' 2>/dev/null || true)
    [ -z "$files" ] && return 0
    # shellcheck disable=SC2086
    clang-format --dry-run --Werror $files
}

case "${1:-}" in
run)
    install_missing
    build
    exec build/app/wirrlauf
    ;;
test)
    install_missing
    check_format
    build
    ctest --test-dir build --output-on-failure -j"$(jobs)"
    tools/check-package.sh build # the .deb, installed here, validated, run end to end
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

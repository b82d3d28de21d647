#!/usr/bin/env bash
# Wirrlauf's two set-up commands on a Debian machine:
#   ./dev.sh run    install what is missing, build, start the program
#   ./dev.sh test   install what is missing, build, run every test
#   ./dev.sh check  the everyday loop: format, build, the test suite (no
#                   sanitizer build, no fuzzing, no package)
#   ./dev.sh trig-check [ARGUMENTS]
#                   the long check of the sine and cosine against MPFR on
#                   every core (200 million arguments unless given), with
#                   how often the exact path ran; not part of "test"
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev fonts-dejavu-core
    libgtest-dev libbenchmark-dev
    clang clang-format libclang-rt-14-dev
    xvfb xdotool x11-utils imagemagick tesseract-ocr python3 locales
    weston qt6-wayland
    dbus at-spi2-core python3-pyatspi openbox x11-xserver-utils
    desktop-file-utils appstream dpkg-dev file
    lintian devscripts blhc man-db qt6-translations-l10n
    qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools
    zlib1g-dev libopenmpi-dev openmpi-bin libmpfr-dev
)

# Every file of a package gets the time of the last commit, so that two
# builds of one commit give the same package (outside git, the package check
# takes the changelog's time).
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null); then
    export SOURCE_DATE_EPOCH
fi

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

# The whole suite once more under AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer, in a build of its own. The suppressions cover
# libraries that Qt brings in, nothing of ours.
test_sanitized() {
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWIRRLAUF_SANITIZE=ON
    cmake --build build-asan -j"$(jobs)"
    ASAN_OPTIONS=detect_leaks=1 \
        LSAN_OPTIONS="suppressions=$PWD/tests/lsan-suppressions.txt:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        ctest --test-dir build-asan --output-on-failure -j"$(jobs)"
}

# wirrlauf-karte built for Open MPI, in a build of its own with that program
# alone, run under mpirun with 3 processes against the plain build's map.
test_mpi() {
    cmake -S . -B build-mpi -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWIRRLAUF_MPI=ON -DBUILD_TESTING=OFF
    cmake --build build-mpi -j"$(jobs)" --target wirrlauf-karte
    python3 tests/karte/check_mpi.py build-mpi/karte/wirrlauf-karte build/karte/wirrlauf-karte
}

# One short round of every benchmark, so that they keep building and running;
# the figures come from a full run (README, "Performance").
smoke_benchmarks() {
    local bench
    for bench in build/bench/wirrlauf_bench_*; do
        "$bench" --benchmark_min_time=0.01 >/dev/null
    done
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
    test_mpi
    test_sanitized
    tests/fuzz/run.sh 60 # seconds per target
    smoke_benchmarks
    ;;
check)
    check_format
    build
    ctest --test-dir build --output-on-failure -j"$(jobs)"
    ;;
trig-check)
    build
    build/tests/dynamics/wirrlauf_trig_long_check "${2:-200000000}"
    ;;
*)
    echo "usage: $0 run|test|check|trig-check [ARGUMENTS]" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Makes the Debian package from a built tree and checks it as a distribution
# and a desktop meet it: lintian, hardening, a second build in a fresh folder
# that must give the same bytes, what it holds and depends on, the desktop
# entry, AppStream data and manual pages; then installs it on this machine,
# checks the window's icon and class and the end-to-end session with the
# installed /usr/bin/wirrlauf, and removes it again, also when a check fails.
#
# usage: tools/check-package.sh <build dir>   (needs root or sudo)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:?usage: tools/check-package.sh <build dir>}")

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
fail() {
    echo "check-package: $*" >&2
    exit 1
}
apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}

# A sanitizer build would put its instrumented binary into the package.
if grep -q '^WIRRLAUF_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
    fail "$build is a sanitizer build; package a plain one"
fi

# Every file of the package gets the last commit's time (set by dev.sh).
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null ||
    dpkg-parsechangelog -l packaging/changelog -STimestamp)}
export SOURCE_DATE_EPOCH

work=$(mktemp -d)
server_pid=""
program_pid=""
installed_by_us=()
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    if [ ${#installed_by_us[@]} -gt 0 ]; then
        apt_get purge -y "${installed_by_us[@]}" >/dev/null ||
            echo "check-package: could not remove ${installed_by_us[*]}" >&2
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# make_package <build dir>: prints the path of the one package it made.
make_package() {
    rm -f "$1"/package/wirrlauf_*.deb
    (cd "$1" && cpack -G DEB) >&2
    local debs=("$1"/package/wirrlauf_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
    echo "${debs[0]}"
}
deb=$(make_package "$build")
name=$(basename "$deb")

# The same commit built once more, in another folder and without the tests:
# the package must come out byte for byte the same. The build's log shows
# blhc the flags of every compiler and linker call.
again="$work/build-again"
type=$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")
cmake -S . -B "$again" -DCMAKE_BUILD_TYPE="$type" -DBUILD_TESTING=OFF >/dev/null
# Each target's lines kept together: blhc pairs a "Building" line with the
# call that follows it, and parallel jobs would interleave them.
cmake --build "$again" -j"$(nproc)" --verbose -- --output-sync=target >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log"; fail "the second build failed"; }
second=$(make_package "$again")
if ! cmp "$deb" "$second"; then
    dpkg-deb -R "$deb" "$work/first"
    dpkg-deb -R "$second" "$work/second"
    diff -r "$work/first" "$work/second" || true
    fail "two builds of one commit gave different packages"
fi
echo "reproducible: two builds gave the same $name ($(sha256sum <"$deb" | cut -c1-16))"
# blhc reads a log from its dpkg-buildpackage line on.
echo "dpkg-buildpackage: info: host architecture amd64" | cat - "$work/build.log" >"$work/blhc.log"
blhc --all "$work/blhc.log" || fail "blhc: the build lacks hardening flags"
echo "blhc: every compiler and linker call has Debian's hardening flags"

echo "--- lintian --pedantic $name"
lintian --pedantic --display-info --fail-on error,warning "$deb" ||
    fail "lintian reports errors or warnings"

echo "--- dpkg-deb -I $name"
dpkg-deb -I "$deb"
field() { dpkg-deb -f "$deb" "$1"; }
has() { [[ ", $1," == *", $2 "* || ", $1," == *", $2,"* ]]; }
[ "$(field Architecture)" = amd64 ] || fail "Architecture: $(field Architecture)"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-translations-l10n; do
    has "$(field Depends)" "$needed" || fail "Depends lacks $needed: $(field Depends)"
done
# Only the VNC and a touch plugin are in it; X11's comes with libqt6gui6.
! has "$(field Depends)" qt6-qpa-plugins || fail "Depends still names qt6-qpa-plugins"
has "$(field Recommends)" qt6-wayland || fail "Recommends lacks qt6-wayland: $(field Recommends)"

# Only programs and their data: no tests, benchmarks or libraries. Each
# program has its manual page in English and in German.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort >"$work/files"
for file in ./usr/share/applications/wirrlauf.desktop \
    ./usr/share/icons/hicolor/64x64/apps/wirrlauf.png \
    ./usr/share/icons/hicolor/scalable/apps/wirrlauf.svg \
    ./usr/share/applications/wirrlauf-karte.desktop \
    ./usr/share/icons/hicolor/64x64/apps/wirrlauf-karte.png \
    ./usr/share/icons/hicolor/scalable/apps/wirrlauf-karte.svg \
    ./usr/share/doc/wirrlauf/copyright ./usr/share/doc/wirrlauf/changelog.gz \
    ./usr/bin/wirrlauf ./usr/bin/wirrlauf-trennung ./usr/bin/wirrlauf-karte; do
    grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done
allowed='^\./usr/(bin/[^/]+|share/(applications/wirrlauf(-karte)?\.desktop|metainfo/[^/]+\.metainfo\.xml|icons/hicolor/(64x64|scalable)/apps/wirrlauf(-karte)?\.(png|svg)|doc/wirrlauf/(copyright|changelog\.gz)|lintian/overrides/wirrlauf|man/(de/)?man1/[^/]+\.1\.gz))$'
if grep -vE "$allowed" "$work/files"; then
    fail "the package holds the files above, which no install rule should make"
fi
for program in $(sed -n 's|^\./usr/bin/||p' "$work/files"); do
    for page in "man/man1/$program.1.gz" "man/de/man1/$program.1.gz"; do
        grep -qxF "./usr/share/$page" "$work/files" || fail "$program has no $page"
    done
done

dpkg-deb -x "$deb" "$work/tree"
echo "--- hardening-check"
# The fortified calls cannot show in the binary when every copy has a size
# known only at run time; blhc above saw -D_FORTIFY_SOURCE=2 on every call.
hardening-check --nofortify --nocfprotection "$work"/tree/usr/bin/* ||
    fail "a program lacks the hardening"

# The validators' hints count too: their output must be the bare verdict.
silent() {
    local out
    out=$("$@" 2>&1) || { echo "$out"; fail "$* failed"; }
    if grep -vxF '✔ Validation was successful.' <<<"$out" | grep -q .; then
        echo "$out"
        fail "$* has remarks"
    fi
}
for entry in "$work"/tree/usr/share/applications/*.desktop; do
    silent desktop-file-validate "$entry"
done
for metainfo in "$work"/tree/usr/share/metainfo/*.metainfo.xml; do
    silent appstreamcli validate --pedantic --no-net "$metainfo"
done
silent appstreamcli validate-tree --pedantic --no-net "$work/tree"

# Installed with --no-install-recommends, so that nothing but the package and
# what it needs comes onto the machine; whatever did is purged by cleanup.
if dpkg-query -W -f='${Status}' wirrlauf 2>/dev/null | grep -q "install ok installed"; then
    echo "check-package: note: wirrlauf $(dpkg-query -W -f='${Version}' wirrlauf) was" \
        "installed before; the check replaces it and removes it afterwards" >&2
fi
dpkg-query -W -f='${Package}\n' | sort >"$work/before"
cp "$deb" "$work/"
chmod a+rx "$work"
installed_by_us=(wirrlauf)
apt_get install -y --no-install-recommends --reinstall "$work/$name"
dpkg-query -W -f='${Package}\n' | sort >"$work/after"
mapfile -t -O 1 installed_by_us < <(comm -13 "$work/before" "$work/after" | grep -vx wirrlauf)
as_root dpkg --verify wirrlauf || fail "the installed files differ from the package"

desktop=/usr/share/applications/wirrlauf.desktop
grep -q 'ELF 64-bit.*stripped' <<<"$(file /usr/bin/wirrlauf)" || fail "not a stripped program: $(file /usr/bin/wirrlauf)"
for program in $(sed -n 's|^\./usr/bin/||p' "$work/files"); do
    [ "$(man -w "$program")" = "/usr/share/man/man1/$program.1.gz" ] ||
        fail "man finds no English page of $program"
    [ "$(man -L de -w "$program")" = "/usr/share/man/de/man1/$program.1.gz" ] ||
        fail "man finds no German page of $program"
done
# The companion needs no display: a short measurement must report both modes.
report=$(/usr/bin/wirrlauf-trennung --dauer 30) || fail "wirrlauf-trennung failed"
grep -q '^Variante 2' <<<"$report" || fail "wirrlauf-trennung reports no Variante 2: $report"
# And the map: a tiny one, the line that names it, the header, every cell a row.
/usr/bin/wirrlauf-karte --aufloesung 3x2 --dauer 5 --daten "$work/karte.csv" ||
    fail "wirrlauf-karte failed"
[ "$(wc -l <"$work/karte.csv")" -eq 8 ] && head -1 "$work/karte.csv" | grep -q '^# wirrlauf-karte ' ||
    fail "wirrlauf-karte wrote no map: $(cat "$work/karte.csv")"

# A key of the entry itself, not of its actions further down.
entry() { sed -n "/^\[Desktop Entry\]/,/^\[/ s/^$1=//p" "$desktop"; }
[ "$(command -v "$(entry Exec)")" = /usr/bin/wirrlauf ] || fail "Exec=$(entry Exec) is not the installed program"
for icon in "64x64/apps/$(entry Icon).png" "scalable/apps/$(entry Icon).svg"; do
    [ -f "/usr/share/icons/hicolor/$icon" ] || fail "Icon=$(entry Icon) has no $icon"
done
# The map window's entry: its program, started on a file (%f), and its icon.
map_desktop=/usr/share/applications/wirrlauf-karte.desktop
map_entry() { sed -n "/^\[Desktop Entry\]/,/^\[/ s/^$1=//p" "$map_desktop"; }
[ "$(map_entry Exec)" = "wirrlauf-karte --zeigen %f" ] || fail "Exec=$(map_entry Exec) of $map_desktop"
for icon in "64x64/apps/$(map_entry Icon).png" "scalable/apps/$(map_entry Icon).svg"; do
    [ -f "/usr/share/icons/hicolor/$icon" ] || fail "Icon=$(map_entry Icon) has no $icon"
done

# The installed program's window under X11: the desktop matches it to the
# entry by its class, and shows the icon it carries.
unset QT_QPA_PLATFORM
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
/usr/bin/wirrlauf &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Wirrlauf $' | head -n1)
[ -n "$window" ] || fail "the program showed no window"
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"wirrlauf\", \"$(entry StartupWMClass)\"" ] ||
    fail "window class $class does not match the desktop entry"
# Read it whole first: grep -q stops at the first match, and the icon's long
# picture would then end xprop by SIGPIPE, which pipefail counts as a failure.
icons=$(xprop -id "$window" _NET_WM_ICON)
grep -q 'Icon (64 x 64)' <<<"$icons" || fail "the window carries no 64 x 64 icon"
echo "window: $class, icon 64 x 64"
kill "$program_pid"
wait "$program_pid" || true
program_pid=""
kill "$server_pid"
wait "$server_pid" || true
server_pid=""
unset DISPLAY

python3 tests/e2e/e2e.py /usr/bin/wirrlauf
echo "check-package: $name installed and checked; removing it again"

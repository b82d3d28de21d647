#!/usr/bin/env bash
# Makes the Debian package from a built tree, installs it on this machine and
# checks it as a desktop and a user meet it: what it holds and depends on, the
# desktop entry and AppStream data, the window's icon and class, and the
# end-to-end session with the installed /usr/bin/wirrlauf.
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

# A sanitizer build would put its instrumented binary into the package.
if grep -q '^WIRRLAUF_SANITIZE:BOOL=ON' "$build/CMakeCache.txt"; then
    fail "$build is a sanitizer build; package a plain one"
fi

rm -f "$build"/package/wirrlauf_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/package/wirrlauf_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

work=$(mktemp -d)
server_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Only the program and its data: no tests, benchmarks or libraries.
app=de.wirrlauf.Wirrlauf
cat >"$work/expected" <<EOF
./usr/bin/wirrlauf
./usr/bin/wirrlauf-trennung
./usr/share/applications/wirrlauf.desktop
./usr/share/icons/hicolor/64x64/apps/wirrlauf.png
./usr/share/icons/hicolor/scalable/apps/wirrlauf.svg
./usr/share/metainfo/$app.metainfo.xml
EOF
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort >"$work/files"
diff -u "$work/expected" "$work/files" || fail "the package holds other files than expected"

echo "--- dpkg-deb -I $(basename "$deb")"
dpkg-deb -I "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins; do
    [[ ", $depends," == *", $needed "* || ", $depends," == *", $needed,"* ]] ||
        fail "Depends lacks $needed: $depends"
done

dpkg-deb -x "$deb" "$work/tree"
appstreamcli validate-tree --no-net "$work/tree"

# --reinstall: a rebuilt package of the same version must replace the old one.
cp "$deb" "$work/"
chmod a+rx "$work"
as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --reinstall "$work/$(basename "$deb")"
as_root dpkg --verify wirrlauf || fail "the installed files differ from the package"

desktop=/usr/share/applications/wirrlauf.desktop
desktop-file-validate "$desktop"
appstreamcli validate --no-net "/usr/share/metainfo/$app.metainfo.xml"
for program in /usr/bin/wirrlauf /usr/bin/wirrlauf-trennung; do
    grep -q 'ELF 64-bit.*stripped' <<<"$(file "$program")" || fail "not a stripped program: $(file "$program")"
done
report=$(/usr/bin/wirrlauf-trennung --dauer 30) || fail "wirrlauf-trennung failed"
grep -q '^Variante 2' <<<"$report" || fail "wirrlauf-trennung reports no Variante 2: $report"

entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(command -v "$(entry Exec)")" = /usr/bin/wirrlauf ] || fail "Exec=$(entry Exec) is not the installed program"
for icon in "64x64/apps/$(entry Icon).png" "scalable/apps/$(entry Icon).svg"; do
    [ -f "/usr/share/icons/hicolor/$icon" ] || fail "Icon=$(entry Icon) has no $icon"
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
echo "check-package: $(basename "$deb") installed and checked"

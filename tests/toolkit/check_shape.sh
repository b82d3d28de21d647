#!/bin/sh
# The toolkit's shape, checked on the sources in $1: its interface headers
# (toolkit/*.h) include neither Qt nor its Qt side (toolkit/qt/); outside the
# toolkit, only app/main.cpp and the toolkit's own white-box tests reach into
# that side; Qt itself is included only by the toolkit's Qt side, the tests
# and the map window of wirrlauf-karte (karte/window/, a viewer of its own on
# Qt Widgets, which takes from the toolkit only how Qt is brought up); and
# every include of the project's own files names its path from the project's
# root.
cd "$1" || exit 2
folders="app bench dynamics graphics karte render resources run tests toolkit tools trennung"
status=0

report() {
    echo "$1:"
    echo "$2"
    status=1
}

found=$(grep -nE '#include [<"](Q|qt|toolkit/qt/)' toolkit/*.h)
[ -n "$found" ] && report "interface headers that include Qt or the toolkit's Qt side" "$found"

found=$(grep -rnE --include='*.cpp' --include='*.h' '#include "toolkit/qt/' $folders |
    grep -vE '^(toolkit/|tests/toolkit/|app/main\.cpp:|karte/window/[^:]*:[0-9]+:#include "toolkit/qt/QtStartUp\.h")')
[ -n "$found" ] && report "files outside the toolkit that include its Qt side" "$found"

found=$(grep -rnE --include='*.cpp' --include='*.h' '#include <(Q|qt)' $folders |
    grep -vE '^(toolkit/qt/|tests/|karte/window/)')
[ -n "$found" ] && report "files outside the toolkit's Qt side, the tests and the map window that include Qt" "$found"

found=$(grep -rnE --include='*.cpp' --include='*.h' --include='*.in' '#include "[^/"]*"' $folders)
[ -n "$found" ] && report "includes without their path from the project's root" "$found"

exit $status

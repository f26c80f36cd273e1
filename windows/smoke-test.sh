#!/bin/sh
# The packaged program as a Windows user gets it: makes the zip from this
# build, unpacks it into a fresh folder and starts velandra.exe there, in a
# fresh Wine prefix, on a virtual X display. The window reads every list from
# velandra.sqlite while it is made, and shows a message box (and no window)
# if any part of that fails, or Windows shows one for a missing DLL: so the
# window must appear alone. Then it is closed as a user closes it, and the
# program must exit with 0.
# Usage: smoke-test.sh <build folder> <window title>
set -eu
build=$1
title=$2

work=$(mktemp -d)
xvfb=
cleanup() {
    WINEPREFIX="$work/prefix" wineserver --kill 2>/dev/null || true
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to a minute, whatever the machine's speed, for the command to succeed.
wait_for() {
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -lt 240 ] || return 1
        sleep 0.25
    done
}

(cd "$build" && cpack -G ZIP -B "$work/cpack" >/dev/null)
(cd "$work" && cmake -E tar xf cpack/*.zip)
folder=$(find "$work" -mindepth 1 -maxdepth 1 -name 'velandra-*-win64')
echo "Unpacked: $(find "$folder" -type f | sed "s|$folder/||" | sort | tr '\n' ' ')"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
wait_for test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='
sh "$(dirname "$0")/make-prefix.sh"

# Every DLL that the program, its DLLs and its plugin import is either
# Windows' own (a fresh prefix's system32 has it, or it names one of Windows'
# API sets, api-ms-win-*) or shipped, and every DLL shipped beside the
# program is imported by something.
lower() { tr '[:upper:]' '[:lower:]' | sort -u; }
find "$folder" -name '*.exe' -o -name '*.dll' | xargs -n 1 x86_64-w64-mingw32-objdump -p |
    sed -n 's/^[[:space:]]*DLL Name: //p' | lower >"$work/imported"
ls "$WINEPREFIX/drive_c/windows/system32" | lower >"$work/windows"
find "$folder" -maxdepth 1 -name '*.dll' -printf '%f\n' | lower >"$work/shipped"
comm -23 "$work/imported" "$work/windows" | grep -v '^api-ms-win-' >"$work/needed"
missing=$(comm -23 "$work/needed" "$work/shipped" | tr '\n' ' ')
unused=$(comm -13 "$work/needed" "$work/shipped" | tr '\n' ' ')
echo "DLLs imported beyond Windows' own: $(tr '\n' ' ' <"$work/needed")"
if [ -n "$missing$unused" ]; then
    echo "FAIL: DLLs imported but not shipped: ${missing:-none}; shipped but not imported: ${unused:-none}"
    exit 1
fi

(cd "$folder" && { wine velandra.exe; echo $? >"$work/status"; }) &

# The titles of the windows on screen (Wine keeps hidden ones too, such as
# Windows' input-method window).
windows() {
    for id in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) ".*/\1/p'); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' &&
            xwininfo -id "$id" | sed -n 's/^xwininfo: Window id: 0x[0-9a-f]* "\(.*\)"$/\1/p'
    done | sort
}
shown() { windows | grep -qx "$title"; }
if ! wait_for shown; then
    echo "FAIL: no window \"$title\" within a minute; windows: $(windows | tr '\n' ',')"
    exit 1
fi
others=$(windows | grep -vx "$title" || true)
if [ -n "$others" ]; then
    echo "FAIL: other windows beside the program's: $others"
    exit 1
fi

# taskkill without /f asks the window to close, as its close button does.
wine taskkill /im velandra.exe >/dev/null 2>&1
if ! wait_for test -s "$work/status"; then
    echo "FAIL: the program did not exit within a minute of being closed"
    exit 1
fi
status=$(cat "$work/status")
if [ "$status" != 0 ]; then
    echo "FAIL: the program exited with $status"
    exit 1
fi
echo "PASS: \"$title\" came up alone, filled from velandra.sqlite, and exited with 0 when closed"

#!/bin/sh
# Makes the Wine prefix $WINEPREFIX unless it is there. Wine links the
# profile's Documents, Desktop and the like to the Unix home folder; here
# they become folders of the prefix's own, so that what the tests save stays
# in the prefix and they start from empty folders.
set -eu
[ -f "$WINEPREFIX/system.reg" ] && exit 0
wineboot --init >/dev/null 2>&1
wineserver --wait
for link in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$link" ]; then
        rm "$link"
        mkdir "$link"
    fi
done

#!/bin/sh
# Installs the build into a temporary prefix and starts the installed launcher,
# through a symbolic link, from an unrelated read-only folder under the
# offscreen platform; then checks that the program came up on the installed
# data, without a message box and without writing anything.
#
# How "the window came up with its lists filled" is seen from outside:
# - Qt logs every accessible interface it creates (logging category
#   qt.accessibility.cache), and it creates one for each widget that is shown:
#   the window (class Widget) and any message box (class QMessageBox).
# - Every failed read of a list shows a message box, and a box is modal: it
#   stops the start-up until someone answers it. So the window shown, no box,
#   and all the start-up reads of the database done (strace sees each
#   read-only open of the installed file) mean every list was read.
# - A second copy of the install without its database must show a box: this
#   proves the log tells the two cases apart with the Qt at hand.
# - Still running at the timeout (exit 124) means the event loop was up and the
#   program did not crash or quit.
# - Where Qt's Italian catalogue is installed, strace sees the program read it.
#
# Usage: check-install.sh CMAKE BUILD_DIR APP_ID VERSION QT_CATALOGUE
# Exits 77 (skipped) when a tool the check needs is not installed.
set -u

cmake=$1 build=$2 id=$3 version=$4 catalogue=$5

# Seven lists, each read by two statements on a connection of its own, the
# job's reference data (portal openings, relief rates) on one more, and the
# formulas of ΔR from Rsh on another.
expected_opens=16
icons="app_icon.png Calculator.png pulisci.png salva.png"

for tool in desktop-file-validate appstreamcli strace; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (tools/install-deps --test installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
work=$(readlink -f "$work")

# fail MESSAGE [FILE]: stops the check, showing the file that tells why.
fail() {
    echo "FAIL: $1" >&2
    if [ -n "${2:-}" ]; then
        echo "--- $2" >&2
        cat "$2" >&2
    fi
    exit 1
}

prefix=$work/prefix
data=$prefix/share/velandra
db=$data/velandra.sqlite

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 \
    || fail "cmake --install failed" "$work/install.log"

for file in bin/velandra libexec/velandra/velandra share/velandra/velandra.sqlite \
    share/applications/"$id".desktop share/metainfo/"$id".metainfo.xml \
    share/icons/hicolor/256x256/apps/"$id".png share/icons/hicolor/scalable/apps/"$id".svg \
    share/mime/packages/"$id".xml; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for icon in $icons; do
    [ -f "$data/$icon" ] || fail "not installed: share/velandra/$icon"
done
[ -x "$prefix/bin/velandra" ] || fail "the launcher is not executable"
[ "$(stat -c %a "$db")" = 644 ] || fail "velandra.sqlite has mode $(stat -c %a "$db"), not 644"

desktop-file-validate "$prefix/share/applications/$id.desktop" \
    || fail "desktop-file-validate rejects $id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" \
    || fail "appstreamcli rejects $id.metainfo.xml"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" \
    || fail "the metainfo has no release entry for version $version"

# The same tree moved elsewhere, less its database.
cp -R "$prefix" "$work/nodb"
rm "$work/nodb/share/velandra/velandra.sqlite"

mkdir "$work/links" "$work/runtime"
chmod 700 "$work/runtime"
ln -s "$prefix/bin/velandra" "$work/links/velandra"

sum_before=$(sha256sum <"$db")
list_before=$(ls -la --time-style=+ "$data")

# An empty job, which opens without a box.
job='{"formato": "velandra-pratica", "versione": 1, "committente": "", "immobile": "",
 "dichiarante": "", "chiusure": []}'

# run LAUNCHER NAME [JOB]: runs it for 5 seconds in a new read-only folder; with
# JOB, the name of a job file written there, given to it by that relative name.
# The home is the check's own: a recovery copy that a program of the user's
# (or another test) left would be offered first, and its lock probed.
run() {
    mkdir "$work/$2.cwd"
    mkdir -p "$work/home"
    if [ -n "${3:-}" ]; then
        printf '%s\n' "$job" >"$work/$2.cwd/$3"
    fi
    chmod 555 "$work/$2.cwd"
    mkdir "$work/$2.trace" "$work/$2.home"
    (
        cd "$work/$2.cwd" || exit
        # A home of its own: the user's recovery copies and recent jobs
        # neither change what the program shows nor are changed by it.
        env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
            HOME="$work/$2.home" XDG_CONFIG_HOME="$work/$2.home/.config" \
            XDG_DATA_HOME="$work/$2.home/.local/share" \
            QT_LOGGING_RULES=qt.accessibility.cache.debug=true \
            strace -ff -qq -y -e trace=?open,openat,?creat -o "$work/$2.trace/t" \
            timeout 5 "$1" ${3:+"$3"} >"$work/$2.out" 2>"$work/$2.err"
        echo $? >"$work/$2.rc"
    )
}
run "$work/links/velandra" installed &
run "$work/nodb/bin/velandra" nodb &
run "$work/links/velandra" job pratica.velandra &
wait

# A job named relative to the folder the launcher was started in is read
# there, although the program runs in its data folder.
[ "$(cat "$work/job.rc")" = 124 ] \
    || fail "with a job to open the program exited with $(cat "$work/job.rc")" "$work/job.err"
cat "$work"/job.trace/t.* >"$work/job-trace"
grep -F "\"$work/job.cwd/pratica.velandra\", O_RDONLY" "$work/job-trace" >/dev/null \
    || fail "the job given by a relative name was not read" "$work/job-trace"
if grep 'obj=QMessageBox(' "$work/job.err"; then
    fail "opening the job given by the launcher showed a box"
fi

# The run without a database: a box, so the checks below can see one.
[ "$(cat "$work/nodb.rc")" = 124 ] \
    || fail "without its database the program exited with $(cat "$work/nodb.rc")" "$work/nodb.err"
grep -q 'obj=QMessageBox(' "$work/nodb.err" \
    || fail "without its database no message box was seen: boxes go unseen" "$work/nodb.err"

# The installed run.
err=$work/installed.err
[ "$(cat "$work/installed.rc")" = 124 ] \
    || fail "the program exited with $(cat "$work/installed.rc") before the timeout" "$err"
[ ! -s "$work/installed.out" ] || fail "the program wrote to its standard output" "$work/installed.out"
# Besides the accessibility log, only the offscreen platform's own notice.
if grep -v -e '^qt\.accessibility\.cache: ' \
    -e '^This plugin does not support propagateSizeHints()$' "$err" >"$work/other"; then
    fail "unexpected messages on standard error" "$work/other"
fi
if grep 'obj=QMessageBox(' "$err"; then
    fail "a message box was shown"
fi
grep -q 'obj=Widget(' "$err" || fail "the window was not shown" "$err"

cat "$work"/installed.trace/t.* >"$work/trace"
grep -F "\"$db\"" "$work/trace" >"$work/db-opens"
opens=$(grep -c . "$work/db-opens")
readonly_opens=$(grep -F "\"$db\", O_RDONLY|" "$work/db-opens" | grep -v 'O_CREAT' | grep -cF "<$db>")
if [ "$opens" -ne "$expected_opens" ] || [ "$readonly_opens" -ne "$opens" ]; then
    fail "expected $expected_opens read-only opens of $db, saw $readonly_opens of $opens" "$work/db-opens"
fi
for icon in $icons; do
    grep -F "\"$data/$icon\", O_RDONLY|" "$work/trace" | grep -qF "<$data/$icon>" \
        || fail "$icon was not read from $data"
done
if [ -f "$catalogue" ]; then
    grep -F "\"$catalogue\", O_RDONLY|" "$work/trace" | grep -qF "<$catalogue>" \
        || fail "Qt's Italian catalogue $catalogue was not read"
    catalogue_note=", Qt's Italian catalogue read"
else
    catalogue_note=", Qt's Italian catalogue not installed"
fi
if grep -e 'O_WRONLY' -e 'O_RDWR' -e 'O_CREAT' -e '^creat(' "$work/trace" \
    | grep -F -e "$data" -e "$work/installed.cwd"; then
    fail "a file in the data folder or the working folder was opened for writing"
fi

[ "$(sha256sum <"$db")" = "$sum_before" ] || fail "the installed database changed"
[ "$(ls -la --time-style=+ "$data")" = "$list_before" ] || fail "the data folder changed"
[ -z "$(ls -A "$work/installed.cwd")" ] || fail "the program left files in its starting folder"

echo "installed launcher: window shown, no message box, $opens read-only opens of $db$catalogue_note; a job given by a relative name opened"

#!/bin/sh
# Writes the sample job's declaration and portal sheet with pdfsamples into
# folders: in the built-in face, with Chinese names in Noto Sans CJK, and set
# in Cantarell. Has PDFBox's Preflight (Debian's libpdfbox2-java) check each
# as an archived PDF, PDF/A-1b; fails on any error, which Preflight lists.
set -eu
samples=$1
folder=$2
for faces in propri cinese cantarell; do
    mkdir -p "$folder/$faces"
    "$samples" "$folder/$faces" 9 "$faces" >/dev/null
done
jars=/usr/share/java
classes=$jars/preflight.jar:$jars/pdfbox2.jar:$jars/xmpbox.jar:$jars/fontbox2.jar
classes=$classes:$jars/commons-logging.jar:$jars/javax.activation.jar:$jars/jaxb-api.jar
if [ ! -f "$jars/preflight.jar" ]; then
    echo "PDFBox's Preflight is missing: tools/install-deps --test installs it"
    exit 1
fi
for faces in propri cinese cantarell; do
    for document in dichiarazione scheda; do
        java -cp "$classes" org.apache.pdfbox.preflight.Validator_A1b "$folder/$faces/$document.pdf"
    done
done

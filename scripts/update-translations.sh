#!/usr/bin/env bash
# scripts/update-translations.sh [FILE.ts...]: brings the catalogues translations/clientdesktopbase_*.ts
# (or the files named) in step with the texts of the sources. A new text is added as unfinished
# in every language, a text no longer in the sources is dropped. No line numbers are written,
# so moving code does not change the catalogues. LUPDATE names another lupdate than Qt 5's.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt5/bin/lupdate}
catalogues=()
for file in "$@"; do
    case $file in /*) catalogues+=("$file") ;; *) catalogues+=("$PWD/$file") ;; esac
done
cd "$top"
[ ${#catalogues[@]} -gt 0 ] || catalogues=(translations/clientdesktopbase_*.ts)
"$lupdate" -silent -no-obsolete -locations none -extensions qml,js,cpp,h \
    qml CustomComponents client xmpp whiteboard \
    -ts "${catalogues[@]}"

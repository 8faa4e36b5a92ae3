#!/bin/bash
# Installs a built tree into a scratch folder as the package does (prefix /usr) and checks what
# a user gets from it: the files in their places, the menu entry, the software-centre metadata,
# the plan file type, the manual pages, the installed programs themselves, and the Debian
# package with its lint.
#   scripts/check-install.sh BUILD_FOLDER
set -euo pipefail
build=$(realpath "$1")
examples=$(cd "$(dirname "$0")/../examples" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
usr=$scratch/stage/usr
DESTDIR=$scratch/stage cmake --install "$build" --prefix /usr >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")

fail() {
    echo "check-install: $*" >&2
    exit 1
}

# Nothing from the user's own folders, and nothing left behind in them.
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config
export XDG_DATA_HOME=$scratch/home/.local/share XDG_DATA_DIRS=$usr/share:/usr/share
mkdir -p "$XDG_DATA_HOME"

echo "check-install: the installed files"
metainfo=$usr/share/metainfo/org.darvona.darvona.metainfo.xml
for file in bin/darvona bin/darvona-cli share/darvona/Darvona.Hlp \
    share/applications/darvona.desktop share/mime/packages/darvona.xml "${metainfo#"$usr"/}" \
    share/icons/hicolor/scalable/apps/darvona.svg share/man/man1/darvona.1.gz \
    share/man/man1/darvona-cli.1.gz share/doc/darvona/copyright share/doc/darvona/changelog.gz \
    libexec/darvona/darvona-pdf; do
    [ -f "$usr/$file" ] || fail "$file is not installed"
done
for size in 48 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/darvona.png
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG file.
    read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$width x $height" = "$size x $size" ] || fail "$png is $width x $height"
done

echo "check-install: validators"
out=$(desktop-file-validate "$usr/share/applications/darvona.desktop" 2>&1) ||
    fail "desktop entry: $out"
[ -z "$out" ] || fail "desktop entry: $out"
out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "metainfo: $out"
xmllint --noout "$usr/share/mime/packages/darvona.xml"
for page in "$usr"/share/man/man1/*.1.gz; do
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$out" ] || fail "$(basename "$page"): $out"
done
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
[[ "$(zcat "$usr/share/doc/darvona/changelog.gz" | sed -n 1p)" == "darvona ($version) "* ]] ||
    fail "changelog does not start with $version"

echo "check-install: the plan file type"
cp "$examples/daf-yomi.lst" "$scratch/plan.lst"
printf 'milk\nbread\n' >"$scratch/shopping.lst"
update-mime-database "$usr/share/mime"
update-desktop-database "$usr/share/applications"
content_type() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
[ "$(content_type "$scratch/plan.lst")" = application/x-darvona-plan ] ||
    fail "a saved plan is not recognised as one"
[ "$(content_type "$scratch/shopping.lst")" = text/plain ] ||
    fail "another .lst file is claimed as a plan"
# The desktop only offers an entry whose program it finds on the PATH.
handlers=$(PATH=$usr/bin:$PATH gio mime application/x-darvona-plan)
grep -q "^Default application.*darvona.desktop" <<<"$handlers" ||
    fail "plans do not open with darvona: $handlers"

echo "check-install: the installed darvona-cli"
for program in darvona darvona-cli; do
    out=$(env -u DISPLAY "$usr/bin/$program" --version)
    [ "$out" = "Darvona $version" ] || fail "$program --version printed: $out"
done
"$usr/bin/darvona-cli" generate "$usr/share/doc/darvona/examples/daf-yomi.lst" -o "$scratch/daf.txt"
[[ "$(sed -n 1p "$scratch/daf.txt")" == *,1/1/2027,* ]] || fail "unexpected schedule from darvona-cli"

echo "check-install: a PDF from the installed darvona-cli"
# The daily folio from 1 January 2027: a calendar page for each month up to March, drawn by
# darvona-pdf, which darvona-cli finds beside it.
"$usr/bin/darvona-cli" generate "$usr/share/doc/darvona/examples/daf-yomi.lst" \
    -o "$scratch/daf.pdf" --format pdf --to 31/3/2027
pages=$(pdfinfo "$scratch/daf.pdf" | sed -n 's/^Pages: *//p')
[ "$pages" = 3 ] || fail "the PDF of darvona-cli has $pages pages, not 3"

echo "check-install: the installed darvona, started as the menu entry starts it"
# The window reports the help file it found and the plan it loaded when its "darvona.files"
# log is switched on; it is stopped once it has said so.
start_window() {
    local log=$1 plan=$2 words word command=()
    read -ra words < <(sed -n 's/^Exec=//p' "$usr/share/applications/darvona.desktop")
    for word in "${words[@]}"; do command+=("${word/\%f/$plan}"); done
    PATH=$usr/bin:$PATH QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='darvona.files.info=true' \
        "${command[@]}" 2>"$log" &
    local pid=$!
    for _ in $(seq 150); do
        grep -q 'the plan' "$log" && break
        kill -0 "$pid" 2>/dev/null || fail "darvona ended early: $(cat "$log")"
        sleep 0.2
    done
    kill "$pid"
    wait "$pid" || true
}
start_window "$scratch/good.log" "$scratch/plan.lst"
grep -qxF "darvona.files: help file $usr/share/darvona/Darvona.Hlp (found)" "$scratch/good.log" ||
    fail "the help file was not found: $(cat "$scratch/good.log")"
grep -qxF "darvona.files: loaded the plan $scratch/plan.lst with 1 entries" "$scratch/good.log" ||
    fail "the plan was not loaded: $(cat "$scratch/good.log")"
printf '1|1|0\r\n' >"$scratch/damaged.lst"
start_window "$scratch/damaged.log" "$scratch/damaged.lst"
grep -qxF "darvona.files: could not load the plan $scratch/damaged.lst" "$scratch/damaged.log" ||
    fail "a damaged plan was not refused: $(cat "$scratch/damaged.log")"
status=0
QT_QPA_PLATFORM=offscreen "$usr/bin/darvona" a.lst b.lst 2>/dev/null || status=$?
[ "$status" = 2 ] || fail "two plans ended with status $status, not 2"

echo "check-install: the Debian package"
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
lintian --fail-on error,warning "$scratch"/package/darvona_*.deb
deb=$(echo "$scratch"/package/darvona_*.deb)
# Qt's own dialogs and buttons speak Hebrew only with Qt's translations, found at run time.
dpkg-deb -f "$deb" Depends | grep -qF qt6-translations-l10n ||
    fail "the package does not depend on Qt's translations"
description=$(dpkg-deb -f "$deb" Description)
for topic in "Sefer HaChinuch" "calendar file" "festival"; do
    grep -qiF "$topic" <<<"$description" || fail "the package description does not name $topic"
done
echo "check-install: all checks passed"

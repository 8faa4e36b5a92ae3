#!/bin/bash
# Installs the Debian 12 packages the build, the tests and the window need, when missing.
set -euo pipefail
packages=(g++ cmake make libgtest-dev libgmock-dev libbenchmark-dev qt6-base-dev
          libhdate-dev libical-dev fonts-dejavu-core culmus clang-format
          # clang and its libFuzzer runtime: the fuzz build
          clang libclang-rt-14-dev
          # fault injection (a failing read) in the command-line tests
          strace
          # the icon's bitmaps, drawn at build time
          librsvg2-bin
          # checks of the installed tree and of the Debian package (scripts/check-install.sh)
          desktop-file-utils appstream libxml2-utils man-db shared-mime-info libglib2.0-bin
          dpkg-dev lintian
          # the command line's JSON answers (darvona-cli today --json)
          nlohmann-json3-dev
          # Qt's own Hebrew texts for the standard buttons and file dialogs
          qt6-translations-l10n
          # the study list read by a screen reader's library in a test: a private X server, a
          # private session bus, the accessibility bus and its Python client
          xvfb dbus-x11 at-spi2-core python3-pyatspi gir1.2-atspi-2.0
          # the printed schedule's tests read the PDF back as viewers and printers do
          poppler-utils qpdf)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages: ${missing[*]} (run as root to install them)" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The Debian package: `cpack -G DEB` in the build folder. Its dependencies are worked out from
# the libraries the programs actually link (dpkg-shlibdeps).

# The maintainer field needs an address. Without a contact address the package names a reserved,
# undeliverable one (RFC 2606) rather than someone's real mailbox.
if(DARVONA_CONTACT_ADDRESS)
    set(maintainer_default "The Darvona developers <${DARVONA_CONTACT_ADDRESS}>")
else()
    set(maintainer_default "The Darvona developers <maintainers@darvona.invalid>")
endif()
set(DARVONA_PACKAGE_MAINTAINER "${maintainer_default}" CACHE STRING
    "Maintainer field of the Debian package, \"Name <address>\"")
set(DARVONA_PACKAGE_SECTION "education" CACHE STRING "Section of the Debian package")
set(DARVONA_PACKAGE_SUMMARY "Torah study planner that writes a dated study schedule" CACHE STRING
    "One-line description of the Debian package")
set(DARVONA_PACKAGE_DESCRIPTION_FILE "${PROJECT_SOURCE_DIR}/doc/package-description.txt"
    CACHE FILEPATH "Long description of the Debian package")

set(CPACK_PACKAGE_NAME darvona)
set(CPACK_PACKAGE_VENDOR "The Darvona developers")
set(CPACK_PACKAGE_CONTACT "${DARVONA_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DARVONA_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION "${DARVONA_PACKAGE_SECTION}")
# Read here rather than handed to CPack as a file, which would escape its apostrophes as XML.
file(READ "${DARVONA_PACKAGE_DESCRIPTION_FILE}" long_description)
string(STRIP "${long_description}" long_description)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${DARVONA_PACKAGE_SUMMARY}\n${long_description}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DARVONA_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds its display plugins and its own translations (the Hebrew texts of its dialogs and
# message boxes) at run time, so no linked library names them; the printed schedule is set in
# DejaVu Sans, which the PDF printer loads from its files.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_GENERATOR DEB)
include(CPack)

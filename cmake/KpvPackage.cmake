# The Debian package (scripts/package): what cmake --install lays out, under /usr. Its
# dependencies are the packages of the shared libraries the programs link, found by
# dpkg-shlibdeps (the Qt platform plugins the programs load come with Qt's GUI library).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumokpv)
set(CPACK_PACKAGE_VENDOR "LumoKPV")
set(CPACK_PACKAGE_CONTACT "LumoKPV <lumokpv@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Dare de seama contabila pe trimestrul I 2006 (LumoKPV, PreluareKPV)")
set(CPACK_PACKAGE_DESCRIPTION
    "LumoKPV: intocmirea, verificarea, tiparirea si transmiterea darii de seama contabile a unei unitati.
PreluareKPV: preluarea darilor de seama ale unitatilor de pe discheta sau prin e-mail, verificarea si centralizarea lor.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# cpack packs the build as it stands (scripts/package builds first, and so does anyone before
# cmake --install): its install step builds nothing.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
include(CPack)

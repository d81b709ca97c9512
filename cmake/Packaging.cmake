# `cpack` in the build folder (./run package) makes a Debian package of what
# cmake --install puts under /usr: the three programs, their launchers and their icons,
# and the copyright file in Debian's machine-readable format where Debian keeps it.
include(GNUInstallDirs)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME floating-point-explorers)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
set(CPACK_PACKAGE_CONTACT "Seed 8a1a3c53 maintainers <maintainers@users.noreply.c-seed-8a1a3c53.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programs that show how binary floating-point arithmetic rounds")
set(CPACK_PACKAGE_DESCRIPTION
"Three small desktop programs for students of numerical methods, each one
window with a button that runs a short computation in single, double or
x87 extended precision: Zelvar halves from 1 down to the machine epsilon
of each precision, Quindle2 sums the Taylor series of e^x and shows the
cancellation for negative x and its cure, and Quindle1 sums the
divergent harmonic series until the sum stops growing.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# The libraries the programs link come from dpkg-shlibdeps; Qt loads two more things at
# run time that no linker sees: the SVG icon engine (for the window icons) and the X11
# platform plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-qpa-plugins")

include(CPack)

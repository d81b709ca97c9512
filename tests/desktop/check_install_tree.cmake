# Installs the build into a scratch prefix and checks that exactly the programs, their
# launchers and their icons land where desktops look for them, the copyright file where
# Debian keeps it.
#   cmake -DBUILD_DIR=... -DPREFIX=... -P check_install_tree.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
  message(FATAL_ERROR "cmake --install failed")
endif()

set(expected
  bin/Quindle1
  bin/Quindle2
  bin/Zelvar
  share/applications/quindle1.desktop
  share/applications/quindle2.desktop
  share/applications/zelvar.desktop
  share/doc/floating-point-explorers/copyright
  share/icons/hicolor/scalable/apps/quindle1.svg
  share/icons/hicolor/scalable/apps/quindle2.svg
  share/icons/hicolor/scalable/apps/zelvar.svg
)
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " installed "${installed}")
  message(FATAL_ERROR "Installed:\n  ${installed}")
endif()

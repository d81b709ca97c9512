# What a Windows user downloads (built with the programs, so that the tests can check it):
#   FloatingPointExplorers-windows.zip  the three programs, README.txt and the licences,
#                                       to unpack anywhere and start;
#   FloatingPointExplorers-<version>.msi the same installed in Program Files, with a Start
#                                       menu folder of shortcuts (wixl, from msitools).
# explorers_present_program (cmake/win32_program.cmake) records each program in the global
# properties read here.
find_program(ZIP zip REQUIRED)
find_program(WIXL wixl REQUIRED)  # wixl

set(dist ${PROJECT_BINARY_DIR}/distribution)
# Windows' own line ends, so that Notepad shows the lines of every version of Windows.
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/README.txt.in ${dist}/README.txt
               @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${dist}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/THIRD-PARTY-NOTICES.txt
               ${dist}/THIRD-PARTY-NOTICES.txt @ONLY NEWLINE_STYLE CRLF)
set(notices README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt)
list(TRANSFORM notices PREPEND ${dist}/ OUTPUT_VARIABLE notice_files)

get_property(programs GLOBAL PROPERTY EXPLORERS_WINDOWS_PROGRAMS)
get_property(comments GLOBAL PROPERTY EXPLORERS_WINDOWS_COMMENTS)
get_property(icons GLOBAL PROPERTY EXPLORERS_WINDOWS_ICONS)

set(EXPLORERS_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/FloatingPointExplorers-windows.zip)
set(exes ${programs})
list(TRANSFORM exes APPEND .exe)
add_custom_command(
  OUTPUT ${EXPLORERS_WINDOWS_ZIP}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${EXPLORERS_WINDOWS_ZIP}
  COMMAND ${ZIP} -q -9 -X -j ${EXPLORERS_WINDOWS_ZIP} ${exes} ${notice_files}
  DEPENDS ${programs} ${notice_files}
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "The portable zip"
  VERBATIM)

# The installer's source: one component per file, and a Start menu shortcut beside each
# program (not advertised: it points at the file itself). wixl takes the files' paths
# relative to the folder it runs in, the build folder.
set(MSI_VERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.0)
set(MSI_ICONS "")
set(MSI_FILES "")
set(MSI_COMPONENT_REFS "")
foreach(program comment icon IN ZIP_LISTS programs comments icons)
  file(RELATIVE_PATH icon ${PROJECT_BINARY_DIR} ${icon})
  string(APPEND MSI_ICONS "    <Icon Id=\"${program}.ico\" SourceFile=\"${icon}\"/>\n")
  string(APPEND MSI_FILES
"          <Component Id=\"${program}\" Guid=\"*\" Win64=\"yes\">
            <File Id=\"${program}.exe\" Name=\"${program}.exe\" Source=\"${program}.exe\" KeyPath=\"yes\"/>
            <Shortcut Id=\"${program}Shortcut\" Directory=\"ProgramMenuDir\" Name=\"${program}\" Target=\"[#${program}.exe]\"
                      Description=\"${comment}\" Icon=\"${program}.ico\" WorkingDirectory=\"INSTALLDIR\"/>
          </Component>\n")
  string(APPEND MSI_COMPONENT_REFS "      <ComponentRef Id=\"${program}\"/>\n")
  if(NOT MSI_PRODUCT_ICON)
    set(MSI_PRODUCT_ICON ${program}.ico)
  endif()
endforeach()
foreach(notice IN LISTS notices)
  string(MAKE_C_IDENTIFIER ${notice} component)
  string(APPEND MSI_FILES
"          <Component Id=\"${component}\" Guid=\"*\" Win64=\"yes\">
            <File Id=\"${notice}\" Name=\"${notice}\" Source=\"distribution/${notice}\" KeyPath=\"yes\"/>
          </Component>\n")
  string(APPEND MSI_COMPONENT_REFS "      <ComponentRef Id=\"${component}\"/>\n")
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/installer.wxs.in ${dist}/installer.wxs @ONLY)

set(EXPLORERS_WINDOWS_MSI ${PROJECT_BINARY_DIR}/FloatingPointExplorers-${PROJECT_VERSION}.msi)
add_custom_command(
  OUTPUT ${EXPLORERS_WINDOWS_MSI}
  COMMAND ${WIXL} --arch x64 --output ${EXPLORERS_WINDOWS_MSI} ${dist}/installer.wxs
  DEPENDS ${programs} ${notice_files} ${icons} ${dist}/installer.wxs
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  COMMENT "The installer"
  VERBATIM)

add_custom_target(windows_distribution ALL DEPENDS ${EXPLORERS_WINDOWS_ZIP} ${EXPLORERS_WINDOWS_MSI})

# cmake -DZIP=<zip> -DMSI=<msi> -DMSIINFO=<msiinfo> -DVERSION=<x.y> -DWORK_DIR=<dir>
#       -DPROGRAMS=<a.exe;...> -P check_distribution.cmake
# What a Windows user downloads: the zip holds the programs as built and the notices (with
# Windows' line ends), nothing else; the installer holds the same files, a Start menu
# shortcut with its icon and description to each program, and the project's version.
cmake_policy(VERSION 3.25)
set(notices LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt)
set(names ${notices})
foreach(program IN LISTS PROGRAMS)
  cmake_path(GET program FILENAME name)
  list(APPEND names ${name})
endforeach()
list(SORT names)

# ---- The zip
set(unpacked ${WORK_DIR}/unpacked_zip)
file(REMOVE_RECURSE ${unpacked})
file(MAKE_DIRECTORY ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${ZIP} WORKING_DIRECTORY ${unpacked}
                COMMAND_ERROR_IS_FATAL ANY)
file(GLOB_RECURSE zipped RELATIVE ${unpacked} ${unpacked}/*)
list(SORT zipped)
if(NOT zipped STREQUAL names)
  message(SEND_ERROR "The zip holds ${zipped}, not ${names}")
endif()
foreach(program IN LISTS PROGRAMS)
  cmake_path(GET program FILENAME name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${program} ${unpacked}/${name}
                  RESULT_VARIABLE differs)
  if(differs)
    message(SEND_ERROR "The zip's ${name} is not the one built")
  endif()
endforeach()
# file(READ) drops carriage returns, so the line ends are looked at byte by byte: no line
# feed (0a) after anything but a carriage return (0d).
foreach(notice IN LISTS notices)
  file(READ ${unpacked}/${notice} bytes HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${bytes}")
  string(REGEX MATCH "(^|[0-9a-f][0-9a-ce-f] |[1-9a-f]d )0a " bare "${bytes}")
  if(bare OR bytes STREQUAL "")
    message(SEND_ERROR "The zip's ${notice} is empty or has a line without Windows' line end")
  endif()
endforeach()
file(READ ${unpacked}/LICENSE.txt license)
file(READ ${unpacked}/README.txt readme)
if(NOT license MATCHES "^MIT License\n\nCopyright \\(c\\) [0-9]+ the Floating-point explorers authors")
  message(SEND_ERROR "LICENSE.txt is not the MIT licence of the project:\n${license}")
endif()
foreach(expected "Version ${VERSION}" "Zelvar.exe" "Quindle2.exe" "Quindle1.exe" "MIT licence" "not signed"
                 "SmartScreen")
  string(FIND "${readme}" "${expected}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "README.txt does not mention \"${expected}\"")
  endif()
endforeach()

# ---- The installer, read with msiinfo: its tables as tab-separated rows
function(msi_table table out)
  execute_process(COMMAND ${MSIINFO} export ${MSI} ${table} OUTPUT_VARIABLE rows COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\r\n" "\n" rows "${rows}")
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

# Below its three header lines (names, types, key), a row a line: File, Component_, FileName.
msi_table(File files)
set(installed)
string(REGEX MATCHALL "\n[^\t\n]+\t[^\t\n]+\t[^\t\n]+" rows "${files}")
list(REMOVE_AT rows 0)  # the types (the names open the text, the key has two fields)
foreach(row IN LISTS rows)
  string(REGEX REPLACE "^\n[^\t]+\t[^\t]+\t([^|\t]+\\|)?" "" name "${row}")
  list(APPEND installed ${name})
endforeach()
list(SORT installed)
if(NOT installed STREQUAL names)
  message(SEND_ERROR "The installer installs ${installed}, not ${names}")
endif()

msi_table(Property properties)
if(NOT properties MATCHES "\nProductVersion\t${VERSION}(\\.0)?\n")
  message(SEND_ERROR "The installer's version is not ${VERSION}:\n${properties}")
endif()
if(NOT properties MATCHES "\nProductName\tFloating-point explorers\n")
  message(SEND_ERROR "The installer's product name is wrong:\n${properties}")
endif()

msi_table(Shortcut shortcuts)
msi_table(Directory directories)
foreach(program IN LISTS PROGRAMS)
  cmake_path(GET program STEM name)
  # Shortcut, Directory_, Name, Component_, Target (the file), Arguments, Description, Hotkey,
  # Icon_, ...
  if(NOT shortcuts MATCHES "\n[^\t\n]+\t([^\t\n]+)\t([^|\t\n]+\\|)?${name}\t[^\t\n]+\t\\[#${name}\\.exe\\]\t\t([^\t\n]+)\t\t${name}\\.ico\t")
    message(SEND_ERROR "No Start menu shortcut with an icon and a description to ${name}:\n${shortcuts}")
  elseif(NOT directories MATCHES "\n${CMAKE_MATCH_1}\t[^\t\n]+\t([^|\t\n]+\\|)?Floating-point explorers\n")
    message(SEND_ERROR "${name}'s shortcut is not in the \"Floating-point explorers\" folder:\n${directories}")
  endif()
endforeach()

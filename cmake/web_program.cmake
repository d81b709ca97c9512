# A program as a web page: <id>.html and its WebAssembly, in the site folder beside
# index.html, which lists every program, the one runtime script the pages share, the web
# app manifest and the service worker that keeps the site offline. The page is written
# from its template here (Emscripten's own HTML output would minify it with a tool Debian
# lacks); the files named by their content's hash are written once all are linked
# (web_site_files.cmake).
set(EXPLORERS_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the static site is built")
set(EXPLORERS_WEB_DIR ${PROJECT_SOURCE_DIR}/platform/ui/web)
set(EXPLORERS_WEB_LINKED_DIR ${CMAKE_BINARY_DIR}/web_programs)

# A page's size counts: small code over speed, no runtime exit (the forms live on after
# main), memory that can grow for a pasted megabyte.
set(EXPLORERS_WEB_LINK_OPTIONS
  -Os --closure=0 -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=4MB -sTOTAL_STACK=512KB -sFILESYSTEM=0 -sDYNAMIC_EXECUTION=0 -sSUPPORT_LONGJMP=0
  # Imports and exports by their full names, not letters given in each program's own order:
  # then every program's runtime script is the same, and the pages share one.
  -sDECLARE_ASM_MODULE_EXPORTS=0)

add_custom_target(site ALL)

# program: the executable target; id: the page's and the icon's name (icons/<id>.svg).
function(explorers_present_program program id generic_name comment)
  file(READ ${EXPLORERS_WEB_DIR}/page.css PAGE_CSS)
  # The style is written into each page: a change to it configures the pages again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${EXPLORERS_WEB_DIR}/page.css)
  set(PROGRAM ${program})
  set(ID ${id})
  set(GENERIC_NAME ${generic_name})
  set(COMMENT ${comment})
  configure_file(${EXPLORERS_WEB_DIR}/page.html.in ${EXPLORERS_WEB_LINKED_DIR}/${id}.html.in @ONLY)

  set_target_properties(${program} PROPERTIES
    OUTPUT_NAME ${id} SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${EXPLORERS_WEB_LINKED_DIR})
  target_link_options(${program} PRIVATE ${EXPLORERS_WEB_LINK_OPTIONS})
  configure_file(${PROJECT_SOURCE_DIR}/icons/${id}.svg ${EXPLORERS_SITE_DIR}/${id}.svg COPYONLY)

  set_property(GLOBAL APPEND PROPERTY EXPLORERS_WEB_PROGRAMS ${program})
  set_property(GLOBAL PROPERTY EXPLORERS_WEB_${program} "${id}|${generic_name}|${comment}")
  get_property(index_planned GLOBAL PROPERTY EXPLORERS_WEB_INDEX_PLANNED)
  if(NOT index_planned)  # written once every program is known, at the end of the top level
    set_property(GLOBAL PROPERTY EXPLORERS_WEB_INDEX_PLANNED TRUE)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL explorers_site_index)
  endif()
endfunction()

# index.html names each program, in the order they were added, with its line of what it
# teaches and a link to its page.
function(explorers_site_index)
  get_property(programs GLOBAL PROPERTY EXPLORERS_WEB_PROGRAMS)
  set(ENTRIES "")
  set(ICONS "")
  set(ids "")
  foreach(program IN LISTS programs)
    get_property(entry GLOBAL PROPERTY EXPLORERS_WEB_${program})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 id)
    list(GET entry 1 generic_name)
    list(GET entry 2 comment)
    string(APPEND ENTRIES
      "<li><a href=\"${id}.html\"><img src=\"${id}.svg\" alt=\"\" width=\"32\" height=\"32\">"
      "<strong>${program}</strong></a> <span class=\"kind\">${generic_name}</span>"
      "<p>${comment}.</p></li>\n")
    string(APPEND ICONS "${ICON_SEPARATOR}{\"src\": \"${id}.svg\", \"sizes\": \"any\", \"type\": \"image/svg+xml\"}")
    set(ICON_SEPARATOR ", ")
    list(APPEND ids ${id})
  endforeach()
  configure_file(${EXPLORERS_WEB_DIR}/manifest.webmanifest.in ${EXPLORERS_SITE_DIR}/manifest.webmanifest @ONLY)
  list(GET programs 0 first)
  get_property(entry GLOBAL PROPERTY EXPLORERS_WEB_${first})
  string(REGEX REPLACE "\\|.*" "" SITE_ICON "${entry}")  # the first program's icon stands for the site
  configure_file(${EXPLORERS_WEB_DIR}/index.html.in ${EXPLORERS_SITE_DIR}/index.html @ONLY)
  foreach(file offline.js links.js touch.js exercises.html)
    configure_file(${EXPLORERS_WEB_DIR}/${file} ${EXPLORERS_SITE_DIR}/${file} COPYONLY)
  endforeach()
  if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)  # the pages' footers link to it
    configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${EXPLORERS_SITE_DIR}/LICENSE.txt COPYONLY)
  endif()

  # The versioned files, once every program is linked.
  string(REPLACE ";" "," id_list "${ids}")
  add_custom_command(TARGET site POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DLINKED=${EXPLORERS_WEB_LINKED_DIR} -DPAGES=${EXPLORERS_WEB_LINKED_DIR}
            -DSITE=${EXPLORERS_SITE_DIR} -DIDS=${id_list} -DSERVICE_WORKER=${EXPLORERS_WEB_DIR}/sw.js.in
            -P ${PROJECT_SOURCE_DIR}/cmake/web_site_files.cmake
    VERBATIM)
  add_dependencies(site ${programs})
endfunction()

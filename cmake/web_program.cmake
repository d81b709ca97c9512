# A program as a web page: <id>.html with its own <id>.js and <id>.wasm, in the site
# folder beside index.html, which lists every program. The page is written from its
# template here (Emscripten's own HTML output would minify it with a tool Debian lacks).
set(EXPLORERS_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the static site is built")
set(EXPLORERS_WEB_DIR ${PROJECT_SOURCE_DIR}/platform/ui/web)

# A page's size counts: small code over speed, no runtime exit (the forms live on after
# main), memory that can grow for a pasted megabyte.
set(EXPLORERS_WEB_LINK_OPTIONS
  -Os --closure=0 -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=4MB -sTOTAL_STACK=512KB -sFILESYSTEM=0 -sDYNAMIC_EXECUTION=0 -sSUPPORT_LONGJMP=0)

add_custom_target(site ALL)

# program: the executable target; id: the page's and the icon's name (icons/<id>.svg).
function(explorers_present_program program id generic_name comment)
  file(READ ${EXPLORERS_WEB_DIR}/page.css PAGE_CSS)
  set(PROGRAM ${program})
  set(ID ${id})
  set(GENERIC_NAME ${generic_name})
  set(COMMENT ${comment})
  configure_file(${EXPLORERS_WEB_DIR}/page.html.in ${EXPLORERS_SITE_DIR}/${id}.html @ONLY)

  set_target_properties(${program} PROPERTIES
    OUTPUT_NAME ${id} SUFFIX .js RUNTIME_OUTPUT_DIRECTORY ${EXPLORERS_SITE_DIR})
  target_link_options(${program} PRIVATE ${EXPLORERS_WEB_LINK_OPTIONS})
  configure_file(${PROJECT_SOURCE_DIR}/icons/${id}.svg ${EXPLORERS_SITE_DIR}/${id}.svg COPYONLY)
  add_dependencies(site ${program})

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
  endforeach()
  configure_file(${EXPLORERS_WEB_DIR}/index.html.in ${EXPLORERS_SITE_DIR}/index.html @ONLY)
endfunction()

# Run after the programs are linked (cmake -P): writes the site's versioned files. The three
# programs share one runtime script, which must come out the same for each (their
# WebAssembly differs); each file that can change carries a hash of its content in its
# name, so that no cache pairs an old runtime with a new WebAssembly. The pages and the
# service worker, which precaches the whole set under one version, name them.
#   -DLINKED=<dir of <id>.js and <id>.wasm> -DPAGES=<dir of <id>.html.in> -DSITE=<site dir>
#   -DIDS=<id,id,...> -DSERVICE_WORKER=<sw.js template>
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" IDS "${IDS}")

function(short_hash out file)
  file(SHA256 ${file} hash)
  string(SUBSTRING ${hash} 0 12 hash)
  set(${out} ${hash} PARENT_SCOPE)
endfunction()

# One runtime for every program: the scripts differ only in the file name of their
# WebAssembly, which the pages fetch themselves.
set(runtime "")
foreach(id IN LISTS IDS)
  file(READ ${LINKED}/${id}.js script)
  string(REGEX REPLACE "wasmBinaryFile=\"[^\"]*\"" "wasmBinaryFile=\"\"" script "${script}")
  if(runtime STREQUAL "")
    set(runtime "${script}")
    set(first ${id})
  elseif(NOT script STREQUAL runtime)
    message(FATAL_ERROR "The runtime scripts of ${first} and ${id} differ: the pages cannot share one")
  endif()
endforeach()
# Earlier versions' files and their compressed copies (written afresh below).
file(GLOB stale ${SITE}/runtime.*.js ${SITE}/*.wasm ${SITE}/*.gz ${SITE}/*.br)
if(stale)
  file(REMOVE ${stale})
endif()
file(WRITE ${LINKED}/runtime.js "${runtime}")
short_hash(hash ${LINKED}/runtime.js)
set(RUNTIME_JS runtime.${hash}.js)
file(COPY_FILE ${LINKED}/runtime.js ${SITE}/${RUNTIME_JS} ONLY_IF_DIFFERENT)

set(precached "\"./\"")
foreach(id IN LISTS IDS)
  short_hash(hash ${LINKED}/${id}.wasm)
  set(wasm ${id}.${hash}.wasm)
  file(COPY_FILE ${LINKED}/${id}.wasm ${SITE}/${wasm} ONLY_IF_DIFFERENT)
  file(READ ${PAGES}/${id}.html.in page)
  string(REPLACE "%RUNTIME_JS%" "${RUNTIME_JS}" page "${page}")
  string(REPLACE "%WASM%" "${wasm}" page "${page}")
  file(WRITE ${SITE}/${id}.html "${page}")
  string(APPEND precached ", \"${id}.html\", \"${wasm}\", \"${id}.svg\"")
endforeach()
string(APPEND precached ", \"index.html\", \"${RUNTIME_JS}\", \"manifest.webmanifest\", \"offline.js\", \"links.js\", \"touch.js\", \"exercises.html\"")
if(EXISTS ${SITE}/LICENSE.txt)
  string(APPEND precached ", \"LICENSE.txt\"")
endif()

# The version: a hash of everything precached, so that any change makes a new set.
set(all "")
string(REGEX MATCHALL "\"[^\"]+\"" names "${precached}")
foreach(name IN LISTS names)
  string(REPLACE "\"" "" name ${name})
  if(NOT name STREQUAL "./")
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND all "${name} ${hash}\n")
  endif()
endforeach()
string(SHA256 version "${all}")
string(SUBSTRING ${version} 0 12 version)
file(READ ${SERVICE_WORKER} worker)
string(REPLACE "%VERSION%" "${version}" worker "${worker}")
string(REPLACE "%FILES%" "${precached}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")

# Each file also compressed beside it (<file>.gz, <file>.br), for a host that serves those
# to a browser that asks for them: a page's bytes on the wire are a third of its size.
find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli REQUIRED)
file(GLOB served ${SITE}/*.html ${SITE}/*.js ${SITE}/*.wasm ${SITE}/*.svg ${SITE}/*.webmanifest ${SITE}/*.txt)
foreach(file IN LISTS served)
  execute_process(COMMAND ${GZIP} -9 -n -k -f ${file} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${BROTLI} -q 11 -k -f ${file} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

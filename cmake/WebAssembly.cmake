# Settings for the WebAssembly build with Emscripten (the `web` preset).
#
# Exceptions: the window layer reports an error by catching it around each handler, so
# they must work; Emscripten leaves them off unless asked at compile and at link time.
# WebAssembly's own exceptions (Chromium 95, node 17 and later) cost nothing until one is
# thrown; Emscripten's JavaScript-based ones route every call that may throw through
# JavaScript, which makes a page's start a third slower.
set(EXPLORERS_WASM_EXCEPTIONS -fwasm-exceptions)
add_compile_options(${EXPLORERS_WASM_EXCEPTIONS})
add_link_options(${EXPLORERS_WASM_EXCEPTIONS})

# Debian's Emscripten has libc++ 13: what it lacks of C++20 comes from a small header.
add_compile_options("SHELL:$<$<COMPILE_LANGUAGE:CXX>:-include ${CMAKE_CURRENT_LIST_DIR}/compat/libcxx13_compat.h>")

# GoogleTest from Debian's sources, built here with em++, and GMP from Debian's source
# package for the tests' exact models: neither is packaged for WebAssembly.
set(EXPLORERS_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources to build")
set(EXPLORERS_GMP_HOST none CACHE STRING "GMP configure host (none: generic C)")

# A test is a .js file run by node (the toolchain's CMAKE_CROSSCOMPILING_EMULATOR). It reads
# its sample files from the real file system and reports its exit status.
# Node 18 and later have fetch, which this Emscripten would use on a file path: the
# tests compile their WebAssembly synchronously instead.
set(EXPLORERS_WASM_TEST_LINK_OPTIONS -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
  -sWASM_ASYNC_COMPILATION=0)

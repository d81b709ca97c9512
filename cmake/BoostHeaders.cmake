# Boost's header-only libraries (Multiprecision, for exact arithmetic) as the interface
# target boost_headers. Its include directory holds nothing but a link to the host's
# boost/ folder, so that cross-builds (mingw-w64, Emscripten) find Boost without
# /usr/include, whose C library headers would shadow their own.
find_path(EXPLORERS_BOOST_INCLUDE_DIR boost/multiprecision/cpp_int.hpp
          HINTS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(boost_link_dir ${CMAKE_BINARY_DIR}/boost_headers)
file(MAKE_DIRECTORY ${boost_link_dir})
file(CREATE_LINK ${EXPLORERS_BOOST_INCLUDE_DIR}/boost ${boost_link_dir}/boost SYMBOLIC)
add_library(boost_headers INTERFACE)
# SYSTEM: Boost's own warnings are not ours to fix.
target_include_directories(boost_headers SYSTEM INTERFACE ${boost_link_dir})
# Header-only use: no Boost library to link, so no auto-linking either.
target_compile_definitions(boost_headers INTERFACE BOOST_ALL_NO_LIB)
# Once cpp_int is inlined into our code, g++ 12 warns of limbs it thinks uninitialised and,
# at -O3, of overlapping copies in its text conversion: false alarms of this compiler on
# Boost 1.74's headers, which SYSTEM cannot silence since they arise after inlining.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(boost_headers INTERFACE -Wno-maybe-uninitialized -Wno-restrict)
endif()

# GMP and its C++ classes (gmpxx) built from Debian's own source, for targets that have no
# packaged GMP: WebAssembly (Emscripten), Windows (mingw-w64). The tests' exact models need
# it there as on the desktop.
#
#   include(GmpFromSource)
#   add_gmp_from_source(gmp_exact HOST none)                   # Emscripten: generic C
#   add_gmp_from_source(gmp_exact HOST x86_64-w64-mingw32)     # mingw-w64
#
# makes an interface library <target> with gmpxx.h on its include path that links the
# static libgmpxx and libgmp, built with this project's C and C++ compilers (the toolchain
# file's) by GMP's own configure with --host=<HOST>. Optional arguments: CONFIGURE_WRAPPER
# (a command put before configure and make, e.g. emconfigure), C_FLAGS and CXX_FLAGS.
#
# The source is the upstream tarball of Debian's own source package of GMP (the version
# libgmp-dev has), which `./run` fetches with `apt-get source --download-only gmp` into
# EXPLORERS_GMP_SOURCE_DIR: apt checks it against Debian's signed archive, and the release's
# archive keeps it for as long as the release lives. Nothing is downloaded at build time.
# Needs m4 and a native C compiler (GMP builds its table generators for the build machine).
include_guard(GLOBAL)
include(ExternalProject)
enable_language(C)

set(EXPLORERS_GMP_SOURCE_DIR ${PROJECT_SOURCE_DIR}/build/sources/gmp CACHE PATH
    "Where apt-get source left Debian's GMP source package (gmp_*.orig.tar.*)")

function(add_gmp_from_source target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "HOST;C_FLAGS;CXX_FLAGS" "CONFIGURE_WRAPPER")
  if(NOT arg_HOST)
    message(FATAL_ERROR "add_gmp_from_source: HOST (GMP's configure --host) is required")
  endif()
  # GMP's make does not notice changed flags: other compilers or flags build in a fresh folder.
  string(SHA1 build_tag "${CMAKE_C_COMPILER};${CMAKE_CXX_COMPILER};${arg_C_FLAGS};${arg_CXX_FLAGS}")
  string(SUBSTRING ${build_tag} 0 8 build_tag)
  set(prefix ${CMAKE_BINARY_DIR}/gmp-${arg_HOST}-${build_tag})
  set(libraries ${prefix}/lib/libgmpxx.a ${prefix}/lib/libgmp.a)
  find_program(GMP_BUILD_CC NAMES cc gcc REQUIRED)  # native, for GMP's generators
  file(GLOB source ${EXPLORERS_GMP_SOURCE_DIR}/gmp_*.orig.tar.*)
  list(FILTER source EXCLUDE REGEX "\\.asc$")  # the upstream signature beside it
  list(LENGTH source found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "GMP's source: expected one gmp_*.orig.tar.* in ${EXPLORERS_GMP_SOURCE_DIR}, "
                        "found ${found}. `./run` fetches it there with apt-get source --download-only gmp "
                        "(apt needs a deb-src entry); or set EXPLORERS_GMP_SOURCE_DIR.")
  endif()

  ExternalProject_Add(${target}_build
    URL ${source}
    DOWNLOAD_EXTRACT_TIMESTAMP ON
    # Debian's tarball leaves out the manual, whose Makefile configure still writes; Debian
    # patches it out and regenerates configure, which would need autotools. An empty one
    # does the same here.
    PATCH_COMMAND ${CMAKE_COMMAND} -E make_directory <SOURCE_DIR>/doc
          COMMAND ${CMAKE_COMMAND} -E echo "all install clean distclean:" > <SOURCE_DIR>/doc/Makefile.in
    PREFIX ${prefix}-build
    INSTALL_DIR ${prefix}
    CONFIGURE_COMMAND ${arg_CONFIGURE_WRAPPER} <SOURCE_DIR>/configure
      --host=${arg_HOST} --prefix=<INSTALL_DIR> --enable-cxx --disable-shared --enable-static
      --disable-assembly
      CC=${CMAKE_C_COMPILER} CXX=${CMAKE_CXX_COMPILER} AR=${CMAKE_AR} RANLIB=${CMAKE_RANLIB}
      CC_FOR_BUILD=${GMP_BUILD_CC} "CFLAGS=-O2 ${arg_C_FLAGS}" "CXXFLAGS=-O2 ${arg_CXX_FLAGS}"
    BUILD_COMMAND ${arg_CONFIGURE_WRAPPER} make -j2
    INSTALL_COMMAND make install
    BUILD_BYPRODUCTS ${libraries}
    LOG_CONFIGURE ON LOG_BUILD ON LOG_INSTALL ON LOG_OUTPUT_ON_FAILURE ON
  )

  add_library(${target} INTERFACE)
  file(MAKE_DIRECTORY ${prefix}/include)
  target_include_directories(${target} INTERFACE ${prefix}/include)
  target_link_libraries(${target} INTERFACE ${libraries})
  add_dependencies(${target} ${target}_build)
endfunction()

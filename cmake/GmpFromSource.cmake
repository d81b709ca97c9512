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
# The source is Debian's orig tarball of the GMP that Debian 12 ships (the same version as
# libgmp-dev), fetched from deb.debian.org and checked against the SHA-256 in Debian's
# signed .dsc before anything in it runs. Needs m4 and a native C compiler (GMP builds
# its table generators for the build machine).
include_guard(GLOBAL)
include(ExternalProject)
enable_language(C)

set(GMP_SOURCE_URL "http://deb.debian.org/debian/pool/main/g/gmp/gmp_6.2.1+dfsg1.orig.tar.xz")
set(GMP_SOURCE_SHA256 "471b9e463e04362a0124f215afc5f0a4b99caedeeb62634c61bbc12988efa64c")

function(add_gmp_from_source target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "HOST;C_FLAGS;CXX_FLAGS" "CONFIGURE_WRAPPER")
  if(NOT arg_HOST)
    message(FATAL_ERROR "add_gmp_from_source: HOST (GMP's configure --host) is required")
  endif()
  set(prefix ${CMAKE_BINARY_DIR}/gmp-${arg_HOST})
  set(libraries ${prefix}/lib/libgmpxx.a ${prefix}/lib/libgmp.a)
  find_program(GMP_BUILD_CC NAMES cc gcc REQUIRED)  # native, for GMP's generators

  ExternalProject_Add(${target}_build
    URL ${GMP_SOURCE_URL}
    URL_HASH SHA256=${GMP_SOURCE_SHA256}
    DOWNLOAD_EXTRACT_TIMESTAMP ON
    # Debian's tarball leaves out the manual, whose Makefile configure still writes; Debian
    # patches it out and regenerates configure, which would need autotools. An empty one
    # does the same here.
    PATCH_COMMAND ${CMAKE_COMMAND} -E make_directory <SOURCE_DIR>/doc
          COMMAND ${CMAKE_COMMAND} -E echo "all install clean distclean:" > <SOURCE_DIR>/doc/Makefile.in
    PREFIX ${CMAKE_BINARY_DIR}/gmp-${arg_HOST}-build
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

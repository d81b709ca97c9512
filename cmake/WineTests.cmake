# Tests of the Windows build run under Wine (the toolchain's CMAKE_CROSSCOMPILING_EMULATOR).
# Every Wine start costs a good part of a second, so each GoogleTest program is one ctest
# test that runs all its cases, not one test per case as gtest_discover_tests would make.
# This definition takes the place of the GoogleTest module's for the Windows build and
# keeps its arguments' meaning: TEST_FILTER, TEST_PREFIX, PROPERTIES.
function(gtest_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TEST_FILTER;TEST_PREFIX;DISCOVERY_TIMEOUT;DISCOVERY_MODE"
                        "PROPERTIES;EXTRA_ARGS")
  set(name ${arg_TEST_PREFIX}${target})
  set(filter)
  if(arg_TEST_FILTER)
    set(filter --gtest_filter=${arg_TEST_FILTER})
  endif()
  add_test(NAME ${name} COMMAND ${target} ${filter} ${arg_EXTRA_ARGS})
  if(arg_PROPERTIES)
    set_tests_properties(${name} PROPERTIES ${arg_PROPERTIES})
  endif()
endfunction()

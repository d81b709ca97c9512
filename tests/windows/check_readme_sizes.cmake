# cmake -DREADME=<README.md> -DPROGRAMS=<a.exe;...> -P check_readme_sizes.cmake
# The README's size of the executables ("executables, 1.4 to 1.7 MB each") holds for the
# ones built: each, in megabytes to a tenth, lies in that range.
cmake_policy(VERSION 3.25)
file(READ ${README} readme)
if(NOT readme MATCHES "executables, ([0-9]+)\\.([0-9]) to ([0-9]+)\\.([0-9]) MB each")
  message(FATAL_ERROR "The README gives the executables' size in no \"executables, A.B to C.D MB each\"")
endif()
math(EXPR low "${CMAKE_MATCH_1} * 10 + ${CMAKE_MATCH_2}")
math(EXPR high "${CMAKE_MATCH_3} * 10 + ${CMAKE_MATCH_4}")
foreach(program IN LISTS PROGRAMS)
  file(SIZE ${program} bytes)
  math(EXPR tenths "(${bytes} + 50000) / 100000")
  if(tenths LESS low OR tenths GREATER high)
    message(SEND_ERROR "${program} is ${bytes} bytes: not the README's ${CMAKE_MATCH_1}.${CMAKE_MATCH_2} "
                       "to ${CMAKE_MATCH_3}.${CMAKE_MATCH_4} MB")
  endif()
endforeach()

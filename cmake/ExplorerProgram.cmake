# One explorer from its folder, in three parts: the run library (no window layer, so that
# tests and benches check the computation alone), the window library (the form unit apart
# from the main block, so that tests can drive the real window) and the program <Name>
# built from <Name>.cpp. explorers_present_program, from the backend's
# cmake/<backend>_program.cmake, makes it a program of its platform (icon, launcher, page).
# The libraries take the folder's name: epsilon/ makes epsilon_run and epsilon_window.
#   add_explorer_program(Zelvar RUN halving.cpp FORM fZelvar.cpp
#                        GENERIC_NAME "Machine Epsilon Explorer" COMMENT "Halve from 1 ...")
function(add_explorer_program program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FORM;GENERIC_NAME;COMMENT" "RUN")
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)

  add_library(${folder}_run STATIC ${arg_RUN})
  target_include_directories(${folder}_run PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform)
  target_link_libraries(${folder}_run PUBLIC platform_numeric)
  set_target_properties(${folder}_run PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)  # no Qt in a run
  if(EXPLORERS_UI_BACKEND STREQUAL "none")
    return()
  endif()

  add_library(${folder}_window STATIC ${arg_FORM})
  target_link_libraries(${folder}_window PUBLIC ${folder}_run platform_ui)
  set_target_properties(${folder}_window PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

  add_executable(${program} ${program}.cpp)
  target_link_libraries(${program} PRIVATE ${folder}_window)
  string(TOLOWER ${program} id)
  explorers_present_program(${program} ${id} "${arg_GENERIC_NAME}" "${arg_COMMENT}")
endfunction()

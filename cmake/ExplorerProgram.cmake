# One explorer from its folder, in four parts: the run library (no window layer, so that
# tests and benches check the computation alone), the run's record for the inspector (the
# run observed, in exact values: RECORD), the window library (the form unit apart
# from the main block, so that tests can drive the real window) and the program <Name>
# built from <Name>.cpp. explorers_present_program, from the backend's
# cmake/<backend>_program.cmake, makes it a program of its platform (icon, launcher, page).
# The libraries take the folder's name: epsilon/ makes epsilon_run, epsilon_record and
# epsilon_window.
# INSPECTOR names the unit that opens the inspector from the window (AttachInspector) and
# INSPECTION the library of what it shows; the window library holds both. The window
# library is also built over the headless window layer (<folder>_window_headless), for the
# tests that drive it in every build.
#   add_explorer_program(Zelvar RUN halving.cpp RECORD halving_record.cpp FORM fZelvar.cpp
#                        INSPECTOR zelvar_inspector.cpp INSPECTION epsilon_inspection
#                        GENERIC_NAME "Machine Epsilon Explorer" COMMENT "Halve from 1 ...")
function(add_explorer_program program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FORM;INSPECTOR;INSPECTION;GENERIC_NAME;COMMENT" "RUN;RECORD")
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)

  add_library(${folder}_run STATIC ${arg_RUN})
  target_include_directories(${folder}_run PUBLIC ${CMAKE_CURRENT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform)
  target_link_libraries(${folder}_run PUBLIC platform_numeric)
  set_target_properties(${folder}_run PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)  # no Qt in a run

  add_library(${folder}_record STATIC ${arg_RECORD})
  target_link_libraries(${folder}_record PUBLIC platform_anatomy ${folder}_run PRIVATE boost_headers)
  set_target_properties(${folder}_record PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

  foreach(layer IN ITEMS headless window)
    set(window ${folder}_window_headless)
    set(ui platform_ui_headless)
    set(inspector_window platform_inspector_window_headless)
    if(layer STREQUAL "window")
      if(EXPLORERS_UI_BACKEND STREQUAL "none")
        return()
      endif()
      set(window ${folder}_window)
      set(ui platform_ui)
      set(inspector_window platform_inspector_window)
    endif()
    add_library(${window} STATIC ${arg_FORM} ${arg_INSPECTOR})
    target_link_libraries(${window} PUBLIC ${folder}_run ${ui} ${inspector_window} ${arg_INSPECTION})
    set_target_properties(${window} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  endforeach()

  add_executable(${program} ${program}.cpp)
  target_link_libraries(${program} PRIVATE ${folder}_window)
  string(TOLOWER ${program} id)
  explorers_present_program(${program} ${id} "${arg_GENERIC_NAME}" "${arg_COMMENT}")
endfunction()

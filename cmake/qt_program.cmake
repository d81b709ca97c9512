# A program as a Linux desktop application (the Qt backend): its main icon compiled in, and
# installed with a launcher and its icon where desktops look for them.
include(GNUInstallDirs)

# program: the executable target; id: the launcher's and the icon's name (icons/<id>.svg).
function(explorers_present_program program id generic_name comment)
  set(icon ${PROJECT_SOURCE_DIR}/icons/${id}.svg)

  # The application object looks for its icon under one fixed name, whatever the program.
  set_source_files_properties(${icon} PROPERTIES QT_RESOURCE_ALIAS main-icon.svg)
  add_library(${id}_main_icon OBJECT)
  qt_add_resources(${id}_main_icon ${id}_main_icon PREFIX / FILES ${icon})
  target_link_libraries(${program} PRIVATE ${id}_main_icon)

  set(DESKTOP_NAME ${program})
  set(DESKTOP_GENERIC_NAME ${generic_name})
  set(DESKTOP_COMMENT ${comment})
  set(DESKTOP_EXEC ${program})
  set(DESKTOP_ICON ${id})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/program.desktop.in
                 ${PROJECT_BINARY_DIR}/desktop/${id}.desktop @ONLY)

  # The programs link no library of their own, so no search path beside the system's.
  set_target_properties(${program} PROPERTIES INSTALL_RPATH "")
  install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_BINARY_DIR}/desktop/${id}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endfunction()

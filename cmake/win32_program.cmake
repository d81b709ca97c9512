# A program as a native Windows executable (the Win32 backend): a GUI-subsystem .exe in
# the build folder itself, statically linked and stripped, with its main icon (an .ico
# made from icons/<id>.svg at build time), its version information and its manifest.
enable_language(RC)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)  # librsvg2-bin
find_program(ICOTOOL icotool REQUIRED)            # icoutils

# The sizes Windows picks from: small and large icons at 100 to 200 % scaling, the
# taskbar's, and Explorer's largest view (256, kept as PNG inside the .ico).
set(EXPLORERS_ICON_SIZES 16 24 32 48 64)

function(explorers_present_program program id generic_name comment)
  set(svg ${PROJECT_SOURCE_DIR}/icons/${id}.svg)
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${id}_icon)
  set(pngs)
  foreach(size IN LISTS EXPLORERS_ICON_SIZES)
    list(APPEND pngs ${dir}/${size}.png)
  endforeach()
  add_custom_command(
    OUTPUT ${dir}/${id}.ico
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -DSVG=${svg} -DDIR=${dir} "-DSIZES=${EXPLORERS_ICON_SIZES};256"
            -DRSVG_CONVERT=${RSVG_CONVERT} -P ${PROJECT_SOURCE_DIR}/cmake/render_icon_sizes.cmake
    COMMAND ${ICOTOOL} --create --output=${dir}/${id}.ico ${pngs} --raw=${dir}/256.png
    DEPENDS ${svg} ${PROJECT_SOURCE_DIR}/cmake/render_icon_sizes.cmake
    COMMENT "Icon ${id}.ico from ${id}.svg"
    VERBATIM)

  set(WINDOWS_ICON ${dir}/${id}.ico)
  set(WINDOWS_MANIFEST ${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest)
  set(WINDOWS_PROGRAM ${program})
  set(WINDOWS_DESCRIPTION "${program}: ${generic_name}")
  set(WINDOWS_COMMENT ${comment})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${dir}/${program}.rc @ONLY)
  set_source_files_properties(${dir}/${program}.rc PROPERTIES
    OBJECT_DEPENDS "${dir}/${id}.ico;${WINDOWS_MANIFEST}")
  target_sources(${program} PRIVATE ${dir}/${program}.rc ${dir}/${id}.ico)

  set_target_properties(${program} PROPERTIES
    WIN32_EXECUTABLE ON
    RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  target_link_options(${program} PRIVATE -s)  # the shipped .exe carries no debug information

  # For the zip and the installer (cmake/WindowsPackaging.cmake).
  set_property(GLOBAL APPEND PROPERTY EXPLORERS_WINDOWS_PROGRAMS ${program})
  set_property(GLOBAL APPEND PROPERTY EXPLORERS_WINDOWS_COMMENTS "${comment}")
  set_property(GLOBAL APPEND PROPERTY EXPLORERS_WINDOWS_ICONS ${dir}/${id}.ico)
endfunction()

# cmake -DSVG=<file.svg> -DDIR=<folder> -DSIZES=<n;...> -DRSVG_CONVERT=<rsvg-convert> -P ...
# Draws the SVG once per size, as <folder>/<n>.png, square.
foreach(size IN LISTS SIZES)
  execute_process(COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --keep-aspect-ratio
                          --output=${DIR}/${size}.png ${SVG}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

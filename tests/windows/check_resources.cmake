# cmake -DWRESTOOL=<wrestool> -DICOTOOL=<icotool> -DWORK_DIR=<dir> -DPROGRAMS=<a.exe;...>
#       -P check_resources.cmake
# Each program carries its main icon (resource 1, in every size Windows asks for), its
# version information and its manifest.
cmake_policy(VERSION 3.25)
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${WRESTOOL} --list ${program} OUTPUT_VARIABLE resources COMMAND_ERROR_IS_FATAL ANY)
  foreach(expected "--type=14 --name=1 " "--type=16 --name=1 " "--type=24 --name=1 ")
    string(FIND "${resources}" "${expected}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${program} lacks the resource ${expected}:\n${resources}")
    endif()
  endforeach()
  execute_process(COMMAND ${WRESTOOL} --extract --type=group_icon --name=1 ${program}
                  OUTPUT_FILE ${WORK_DIR}/main_icon.ico COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${ICOTOOL} --list ${WORK_DIR}/main_icon.ico
                  OUTPUT_VARIABLE icons COMMAND_ERROR_IS_FATAL ANY)
  foreach(size 16 24 32 48 64 256)
    string(FIND "${icons}" "--width=${size} --height=${size}" at)
    if(at EQUAL -1)
      message(SEND_ERROR "${program}'s icon has no ${size} x ${size} image:\n${icons}")
    endif()
  endforeach()
endforeach()

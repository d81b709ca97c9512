# cmake -DOBJDUMP=<objdump> -DPROGRAMS=<a.exe;...> -P check_dll_imports.cmake
# Fails when a program imports a DLL that a bare Windows 10 or 11 does not have, and when
# no import is read at all (no program given, or objdump's output not understood), which
# would otherwise pass for a clean result.
cmake_policy(VERSION 3.25)
if(NOT PROGRAMS)
  message(FATAL_ERROR "no program to check")
endif()
# Compared in upper case: the linker writes a DLL's name as its import library spells it.
set(windows_own KERNEL32.DLL USER32.DLL GDI32.DLL COMCTL32.DLL COMDLG32.DLL MSVCRT.DLL)
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${OBJDUMP} -p ${program} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
  # Every program imports at least kernel32 and user32.
  if(NOT imports MATCHES "KERNEL32.dll" OR NOT imports MATCHES "USER32.dll")
    message(SEND_ERROR "${program}: no kernel32 and user32 among the imports read (${imports})")
  endif()
  foreach(import IN LISTS imports)
    string(REPLACE "DLL Name: " "" dll "${import}")
    string(TOUPPER "${dll}" dll_upper)
    if(NOT dll_upper IN_LIST windows_own)
      message(SEND_ERROR "${program} imports ${dll}, which Windows does not bring")
    endif()
  endforeach()
  message(STATUS "${program}: ${imports}")
endforeach()

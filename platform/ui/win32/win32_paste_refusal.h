#pragma once
#include <windows.h>

#include <cstddef>

namespace win32 {

// Says at the edit, in a balloon as Windows' own edits do, that a paste of `length`
// characters was refused for being longer than `longest`; with the warning sound, which
// many classrooms cannot hear.
void ExplainRefusedPaste(HWND edit, std::size_t length, std::size_t longest);

}  // namespace win32

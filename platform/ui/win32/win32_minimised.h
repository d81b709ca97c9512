#pragma once
#include <windows.h>

namespace win32 {

// While the application window is minimised to its taskbar button, the program's other
// windows (the main forms, a message box) are hidden with it, and each form tells the
// layer, which hides the forms it owns; restoring shows them again where they were.
// Windows hides owned windows with their owner, Wine does not: done here, it holds on
// both. The application window's procedure calls this on every WM_SIZE; true when windows
// were shown again (and one of them is to be activated).
bool FollowApplicationWindowSize(HWND applicationWindow, WPARAM sizeType);

}  // namespace win32

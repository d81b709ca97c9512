#pragma once
#include <windows.h>

namespace win32 {

// The button is the form's default while it has the focus, as the focused push button is
// in every dialog: drawn with the default frame, and pressed by Enter (the message loop's
// IsDialogMessage presses the focused default button), however it got the focus.
void BecomeDefaultWhileFocused(HWND button);

}  // namespace win32

#include "win32_default_button.h"

#include <commctrl.h>

namespace {

// Dialog-key handling may ask the buttons to drop the default style as the focus moves
// (Wine's does so after the focus has arrived); the focused button keeps it regardless.
LRESULT CALLBACK DefaultWhileFocused(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR) {
  switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
      SendMessageW(hwnd, BM_SETSTYLE, message == WM_SETFOCUS ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
      return result;
    }
    case BM_SETSTYLE:
      if (GetFocus() == hwnd && wParam == BS_PUSHBUTTON) wParam = BS_DEFPUSHBUTTON;
      break;
    case WM_GETDLGCODE:
      if (GetFocus() == hwnd)
        return (DefSubclassProc(hwnd, message, wParam, lParam) & ~DLGC_UNDEFPUSHBUTTON) | DLGC_DEFPUSHBUTTON;
      break;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

namespace win32 {

void BecomeDefaultWhileFocused(HWND button) { SetWindowSubclass(button, DefaultWhileFocused, 0, 0); }

}  // namespace win32

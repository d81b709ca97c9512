/*
 * Converts between design pixels and a window's own, and on a DPI change gives the form and its
 * children the new font, then lays the controls out from their stored design bounds, so rounding
 * does not build up.
 */
#include "win32_dpi.h"

#include "win32_font.h"

namespace win32 {

int DpiOf(HWND hwnd) {
  const UINT dpi = hwnd ? GetDpiForWindow(hwnd) : 0;
  // A null or invalid window counts as 96 DPI, which keeps a zero divisor out of Unscaled.
  return dpi ? static_cast<int>(dpi) : kDesignDpi;
}

// MulDiv rounds to the nearest: at 144 DPI, 5 becomes 8 (from 7.5), and 8 goes back to 5.
int Scaled(int designPixels, int dpi) { return MulDiv(designPixels, dpi, kDesignDpi); }
int Unscaled(int pixels, int dpi) { return MulDiv(pixels, kDesignDpi, dpi); }

void FollowDpiChange(NativeWindow& window, const RECT* suggested) {
  const HFONT font = FormFont(DpiOf(window.hwnd));
  SendMessageW(window.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  // Fonts go before bounds, because SetBounds counts a text's rows in the font the control holds.
  for (HWND child = GetWindow(window.hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (suggested)
    SetWindowPos(window.hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
  // Each control again at its design bounds: a radio group lays out its buttons anew.
  for (HWND child = GetWindow(window.hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    auto* control = reinterpret_cast<NativeControl*>(GetWindowLongPtrW(child, GWLP_USERDATA));
    if (control && control->hwnd == child) window_system::SetBounds(*control, control->design);
    if (control && control->hwnd == child && control->kind == window_system::ControlKind::Table)
      FitTableColumns(child);
  }
  InvalidateRect(window.hwnd, nullptr, TRUE);
}

}  // namespace win32

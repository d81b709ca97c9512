#pragma once
// The forms are laid out in pixels on a screen of 96 dots per inch. On any other screen
// the backend scales every position, size and the font by the window's DPI / 96 (the
// program is per-monitor DPI aware, see its manifest), and the layer keeps seeing the
// design's pixels: what it sets and what it reads back are at 96 DPI.
#include "win32_native.h"

namespace win32 {

constexpr int kDesignDpi = 96;

// The window's dots per inch (that of its monitor); 96 where the system tells none.
int DpiOf(HWND hwnd);
// Design pixels to the window's pixels and back, rounded to the nearest.
int Scaled(int designPixels, int dpi);
int Unscaled(int pixels, int dpi);

// WM_DPICHANGED: the window takes the system's suggested rectangle, and every control its
// design bounds and the font at the new DPI.
void FollowDpiChange(NativeWindow& window, const RECT* suggested);

}  // namespace win32

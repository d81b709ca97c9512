#pragma once
#include <windows.h>

namespace win32 {

// The forms' font: "MS Sans Serif", 11 pixels high at 96 pixels per inch (8 points), the
// font they were laid out in, scaled to `dpi`; every control takes it.
HFONT FormFont(int dpi);

}  // namespace win32

#pragma once
#include <windows.h>

namespace win32 {

// The forms' font: "MS Sans Serif", 11 pixels high (8 points at 96 pixels per inch), the
// font they were laid out in; every control takes it.
HFONT FormFont();

}  // namespace win32

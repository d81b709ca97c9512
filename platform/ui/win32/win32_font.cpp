#include "win32_font.h"

#include <map>

namespace win32 {

// One font per DPI the program's windows have met, kept until the program ends.
HFONT FormFont(int dpi) {
  static std::map<int, HFONT> fonts;
  HFONT& font = fonts[dpi];
  // Negative: the character height, not the cell's, as the form's font height gives it.
  if (!font)
    font = CreateFontW(-MulDiv(11, dpi, 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       L"MS Sans Serif");
  return font;
}

}  // namespace win32

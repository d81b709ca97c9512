#include "win32_font.h"

namespace win32 {

HFONT FormFont() {
  // Negative: the character height, not the cell's, as the form's font height gives it.
  static const HFONT font =
      CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
  return font;
}

}  // namespace win32

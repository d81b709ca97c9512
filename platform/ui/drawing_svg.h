#pragma once
// A Drawing as a standalone SVG file: the same parts in the same order as a window paints
// them, in the drawing's own pixels, on white, its description as the picture's <desc>.
#include <string>

#include "window_system.h"

// `lineHeight`: the picture's line of text, from which the font's size and a text's
// baseline below its top edge are taken.
std::string DrawingSvg(const window_system::Drawing& drawing, int width, int height, int lineHeight);

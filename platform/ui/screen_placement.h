#pragma once
// Where a window goes when the place it was laid out for is not (wholly) on the screen.
#include "window_system.h"

// `frame` moved just enough to lie within `area`: unchanged where it fits; where it is
// bigger than the area, its top-left corner goes to the area's, so that the caption
// and the first controls are in sight.
window_system::Bounds KeptOnScreen(window_system::Bounds frame, window_system::Bounds area);

#pragma once
// Where a window goes when the place it was laid out for is not (wholly) on the screen, and
// where a window opened beside another goes.
#include "window_system.h"

// `frame` moved just enough to lie within `area`: unchanged where it fits; where it is
// bigger than the area, its top-left corner goes to the area's, so that the caption
// and the first controls are in sight.
window_system::Bounds KeptOnScreen(window_system::Bounds frame, window_system::Bounds area);

// Where a window of `size` (its Width and Height) goes beside `owner`, so that nothing of the
// owner's window (its buttons and results) is covered, and, where that takes it, where the
// owner goes. In this order, the first that lies within `area`:
//   to the owner's right, then to its left, tops level (kept on the screen);
//   beside it on the side with more room, the owner moved towards the other edge just far
//   enough for both;
//   below the owner, then above it, left edges level;
// and where none does (a screen smaller than both windows), below the owner, kept on the
// screen, which may cover part of the owner. `gap` lies between the two windows; an owner
// that cannot be moved (`ownerMoves` false) is left where it is.
struct BesidePlacement {
  window_system::Bounds window;
  window_system::Bounds owner;  // the owner's frame, moved or not
};
BesidePlacement PlacedBeside(window_system::Bounds owner, window_system::Bounds size,
                             window_system::Bounds area, int gap, bool ownerMoves = true);

#pragma once
// Where one operation's roundings lie on the number line of the format it is stored in
// (extended's when nothing is stored), for a picture: positions in units in the last place
// of that format at the exact result (the unit of "Error (ulp)"), 0 at the stored value.
#include <optional>

#include "operation_rounding.h"

struct RoundingLine {
  NumberFormat format = NumberFormat::kExtended;
  double exact = 0;     // the exact result
  double extended = 0;  // the operation's result in extended
  // The stored value's neighbours in the format, below and above (the gaps differ where
  // the stored value is a power of two), and the midpoint between the stored value and the
  // neighbour on the exact result's side: a rounding to nearest crosses no midpoint.
  double below = -1, above = 1, midpoint = 0;
  bool tie = false;           // the exact result lies on that midpoint
  bool extendedOnMidpoint = false;  // the store of the extended value was a tie
};

// Nothing for a result that is not finite, or that overflowed.
std::optional<RoundingLine> RoundingLineOf(Operation operation, Extended a, Extended b, std::optional<NumberFormat> store);

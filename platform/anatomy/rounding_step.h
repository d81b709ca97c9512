#pragma once
// One rounding of an exact value to a format, told as texts for a window to show.
#include "number_format.h"
#include "numeric/extended.h"

#include <string>

// An exact value's decimal: every digit where it ends, else its leading digits, cut.
struct ExactText {
  std::string text;
  bool cut = false;  // digits follow that are not shown
  bool operator==(const ExactText&) const = default;
};

// Where the rounded value lies against the exact one.
enum class RoundingDirection { kExact, kUp, kDown };

struct RoundingStep {
  NumberFormat format = NumberFormat::kExtended;
  Extended value = 0;       // the rounded value, widened; an infinity when it overflowed
  std::string exact;        // its exact decimal
  RoundingDirection direction = RoundingDirection::kExact;
  bool tie = false;         // the exact value lay halfway between two neighbours: to even
  bool overflow = false;    // too large for the format (the programs stop with EOverflow)
};

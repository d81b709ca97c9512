#pragma once
// Rounding an exact value to a format, to nearest with ties to even, gradual underflow and
// infinity beyond the largest value: the rounding of every operation (to extended) and of
// every store (to single or double). Internal to the anatomy.
#include "exact_binary.h"

struct FormatRounding {
  BinaryValue value;  // the rounded value, when it did not overflow
  bool overflow = false;
  RoundingDirection direction = RoundingDirection::kExact;
  bool tie = false;
};

// An exact zero keeps the sign it is given (IEEE: x - x is +0, -0 * 1 is -0); so does a
// nonzero value that rounds to zero.
FormatRounding RoundToFormat(const Rational& exact, NumberFormat format, bool zeroIsNegative = false);

// The rounding told as texts.
RoundingStep StepOf(const FormatRounding& rounding, NumberFormat format, char32_t separator);

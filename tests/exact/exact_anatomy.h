#pragma once
// Exact texts and roundings on GMP rationals, as the yardstick of platform/anatomy: the
// decimal of a binary value laid out as value text lays out its digits, the leading digits
// of any rational, and rounding to a format with its direction and whether it was a tie.
#include <gmpxx.h>

#include <string>

#include "exact_conversions.h"

namespace exact {

// Every digit of a rational whose denominator is a power of two: fixed notation for
// 1E-4 <= |v| < 1E15, else scientific ("2.384185791015625E-7"). "0" for zero.
std::string AllDigitsText(const mpq_class& binary, const std::string& separator);

// The first `digits` significant digits of any rational, truncated, trailing zeros
// dropped; `cut` when a nonzero digit follows them.
struct LeadingText {
  std::string text;
  bool cut = false;
};
LeadingText LeadingDigitsText(const mpq_class& value, const std::string& separator, int digits = 40);

// The exact value of a decimal text (digits, separator ".", optional E exponent).
mpq_class DecimalValue(const std::string& text);

// Rounding to nearest, ties to even, with where the result lies against the exact value
// (-1 below, 0 exact, +1 above) and whether the exact value lay halfway between two values
// of the format.
struct RoundingModel {
  bool overflow = false;
  mpq_class value;  // when not overflowed
  int direction = 0;
  bool tie = false;
};
RoundingModel RoundWithDirection(const mpq_class& exact, const Format& format);

}  // namespace exact

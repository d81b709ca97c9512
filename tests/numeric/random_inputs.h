#pragma once
// Seeded generators of extended values and decimal texts for the model comparisons.
#include <random>
#include <string>

#include "exact_extended.h"

using Random = std::mt19937_64;

// Any valid 80-bit encoding: zero, subnormal, normal across the whole exponent range,
// infinity or NaN, either sign (no unnormals, which the unit refuses as operands).
exact::Pattern RandomPattern(Random& rng);

// A normal extended value with biased exponent in [low, high]; the significand is
// random, or a short run of bits, or has long runs of ones or zeros (near ties).
exact::Pattern RandomNormal(Random& rng, int lowBiased, int highBiased);

// The extended value nearest to a random decimal with `digits` significant digits
// whose last digit is 5 (ties at the 15-digit rounding), scaled by 10^decimalExponent.
exact::Number NearestToDecimalTie(Random& rng, int digits, long decimalExponent);

// A decimal text in the reading syntax (blanks, sign, integer and fraction digits,
// exponent letter, sign and leading zeros all varied) whose value is
// (-1)^negative * digits * 10^netScale exactly; `digits` has `significantDigits` digits.
// Every text is valid; the exponent written stays within the 4999 that can be read.
struct DecimalText {
  std::string text;
  mpz_class digits;
  long netScale;
  bool negative;
};
DecimalText RandomDecimalText(Random& rng, int significantDigits, long netScale, const std::string& separator);

// A text near the syntax: a valid one with a random character inserted, removed or
// replaced, to explore refusals.
std::string RandomNearNumberText(Random& rng, const std::string& separator);

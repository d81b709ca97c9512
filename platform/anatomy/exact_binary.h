#pragma once
// Exact binary values and rationals on Boost.Multiprecision, and their decimal digits.
// For the anatomy and the runs' records, which work in exact values and show texts only.
#include <boost/multiprecision/cpp_int.hpp>

#include <optional>
#include <string>

#include "decimal_natural.h"
#include "number_format.h"
#include "numeric/extended.h"
#include "rounding_step.h"

using BigInt = boost::multiprecision::cpp_int;
using Rational = boost::multiprecision::cpp_rational;

// (-1)^negative * significand * 2^exponent.
struct BinaryValue {
  bool negative = false;
  BigInt significand;
  long exponent = 0;
};

BinaryValue BinaryValueOf(Extended finite);
// A finite value that extended holds exactly (the result of a rounding to extended or to a
// narrower format); the sign of a zero is kept.
Extended ExtendedOf(const BinaryValue& value);
Rational RationalOf(const BinaryValue& value);
// The rational as a binary value when its denominator is a power of two.
std::optional<BinaryValue> BinaryValueOf(const Rational& value);

// The digits of |value| = 0.d1 d2 d3 ... * 10^exponent, without trailing zeros (none for 0).
struct DecimalDigits {
  std::string digits;
  long exponent = 0;
};
DecimalDigits DecimalDigitsOf(const BinaryValue& value);

// The digits of several values sharing one binary exponent, which costs one power of five
// (or two) for them all: a value and its neighbours.
class DecimalScale {
 public:
  explicit DecimalScale(long exponent);
  DecimalDigits Of(const BigInt& significand) const;

 private:
  long exponent_;
  DecimalNatural power_;  // 5^-exponent for a negative exponent, else 2^exponent
};

// Value text's layout (fixed for exponents -3 to 15, else scientific) with every digit.
std::string LayoutDecimal(bool negative, DecimalDigits digits, char32_t separator);
std::string ExactDecimalText(const BinaryValue& value, char32_t separator);

// A rational's decimal: exact where it ends, else the first `digits` significant digits,
// cut (toward zero).
ExactText RationalText(const Rational& value, char32_t separator, int digits = 40);
// num / den (den > 0) without reducing it first: the same text.
ExactText QuotientText(const BigInt& num, const BigInt& den, char32_t separator, int digits = 40);

// floor(log2 |value|) of a nonzero integer.
inline long BitLength(const BigInt& value) { return value == 0 ? 0 : static_cast<long>(msb(abs(value))) + 1; }

// a - b for a, b >= 0, digit by digit; sets `negative` when b > a.
DecimalDigits DecimalDifference(const DecimalDigits& a, const DecimalDigits& b, bool& negative);

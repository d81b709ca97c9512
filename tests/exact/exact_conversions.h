#pragma once
// The conversions between extended values and decimal text, simulated step by step on
// exact numbers: every multiplication, division and addition the defining rules make is
// rounded to extended with exact::Round, so the model needs no long double at all.
#include <optional>
#include <string>

#include "exact_extended.h"

namespace exact {

// The extended value nearest to 10^p (p >= 0), ties to even: one table entry.
Number NearestPowerOfTen(long p);

// x * 10^n by the three table factors, each step rounded; for |n| >= 5120 infinity
// (n > 0) or zero (n < 0).
Number ScaleByPowerOfTen(const Number& x, long n);

// The value text of an extended value; `separator` is UTF-8.
std::string ValueText(const Number& v, const std::string& separator);

// The layout of a value text from the 18 leading digits (no leading zero) of a value
// 0.d1 d2 ... d18 * 10^E: rounded half up at the 16th digit to 15, trailing zeros
// dropped, fixed notation for E in -3..15 and scientific otherwise.
std::string TextOfEighteenDigits(bool negative, const std::string& eighteen, long E, const std::string& separator);

// The value a text reads as, or nothing when it is not a number or overflows extended.
std::optional<Number> ReadNumber(const std::string& text, const std::string& separator);

// The plain truth: every decimal digit of a finite nonzero x, without trailing zeros,
// and the exponent with |x| = 0.d1 d2 d3 ... * 10^exponent.
struct Decimal {
  std::string digits;
  long exponent;
};
Decimal ExactDecimal(const Number& x);

}  // namespace exact

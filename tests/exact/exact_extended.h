#pragma once
// A slow, exact model of binary floating-point values, built on GMP integers, so that the
// product's arithmetic can be checked against something a reader verifies by eye.
// Nothing here uses long double arithmetic: values are exact numbers m * 2^e.
#include <gmpxx.h>

#include <string>

#include "extended_bits.h"

namespace exact {

// A binary format: significand width and exponent range. Finite values are below
// 2^(maxExponent + 1); below 2^minNormalExponent lie the subnormals, spaced
// 2^(minNormalExponent - significandBits + 1).
struct Format {
  int significandBits;
  long minNormalExponent;
  long maxExponent;
};
inline constexpr Format kExtendedFormat{64, -16382, 16383};
inline constexpr Format kDoubleFormat{53, -1022, 1023};
inline constexpr Format kSingleFormat{24, -126, 127};

// An exact number: (-1)^negative * m * 2^e, an infinity or a NaN.
struct Number {
  enum class Kind { Finite, Infinite, NaN };
  Kind kind = Kind::Finite;
  bool negative = false;
  mpz_class m = 0;  // >= 0
  long e = 0;

  bool IsFinite() const { return kind == Kind::Finite; }
};

Number Integer(const mpz_class& value);   // exact
Number Infinity(bool negative);
Number PowerOfTwo(long exponent);         // exact
mpq_class ToRational(const Number& x);   // finite x only

// floor(log2 |x|) of a finite nonzero x.
long BinaryExponent(const Number& x);

// The value of `format` nearest to (-1)^negative * num / den * 2^e, ties to even;
// infinity when the rounded value reaches 2^(maxExponent + 1).
Number Round(bool negative, const mpz_class& num, const mpz_class& den, long e,
             const Format& format = kExtendedFormat);
Number Round(const mpq_class& value, const Format& format = kExtendedFormat);

// One operation of the unit on finite operands, rounded to extended. Sum needs
// operands of the same sign (all the conversions add non-negative numbers).
Number Product(const Number& a, const Number& b);
Number Quotient(const Number& a, const Number& b);  // b != 0
Number Sum(const Number& a, const Number& b);

// Nearest integer, ties to even (exact for finite x).
Number RoundToInteger(const Number& x);

// The exact value of an 80-bit pattern, and back.
Number FromPattern(const Pattern& pattern);  // valid encodings; unnormals are not values
Pattern ToPattern(const Number& x);          // x must be an extended value

}  // namespace exact

// The bridge between the product's types and the model: bit patterns only.
inline exact::Number Exact(SoftExtended x) { return exact::FromPattern(PatternOf(x)); }
#ifdef EXPLORERS_HAVE_X87
inline exact::Number Exact(long double x) { return exact::FromPattern(PatternOf(x)); }
#endif
inline Extended ToExtended(const exact::Number& x) { return ExtendedOf(exact::ToPattern(x)); }

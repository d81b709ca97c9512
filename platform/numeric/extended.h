#pragma once
// The extended precision of the x87 unit: sign, 15-bit exponent (bias 16383) and a
// 64-bit significand with an explicit integer bit. Every operation the programs do is
// carried out in this type; single and double appear only as stored variables.
#include <cmath>
#include <cstdint>
#include <limits>

#if !(defined(__x86_64__) || defined(__i386__))
#error "Extended needs the x87 80-bit long double; this target has another long double."
#endif

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the x87 80-bit format with a 64-bit significand: "
              "with any other long double the programs would show other digits.");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384);

// significand * 2^exponent, exact. Used for constant tables written as bit-exact parts.
constexpr Extended MakeExtended(std::uint64_t significand, int exponent) {
  Extended value = static_cast<Extended>(significand);  // exact: 64 bits fit
  for (; exponent > 0; --exponent) value *= 2;
  for (; exponent < 0; ++exponent) value /= 2;
  return value;
}

inline Extended Abs(Extended x) { return std::fabs(x); }
inline bool IsNaN(Extended x) { return std::isnan(x); }
inline bool IsInfinite(Extended x) { return std::isinf(x); }
inline bool IsNegative(Extended x) { return std::signbit(x); }

// Nearest integer, ties to even (the unit rounds to nearest under the floating-point setting).
inline Extended RoundToInteger(Extended x) { return __builtin_rintl(x); }

// The raw fields of the 80-bit value: biased exponent (0 for zero and subnormals,
// 0x7FFF for infinities and NaNs) and the 64-bit significand.
struct ExtendedParts {
  bool negative;
  int biasedExponent;
  std::uint64_t significand;
};
ExtendedParts Decompose(Extended x);
Extended Compose(ExtendedParts parts);

#pragma once
// The extended precision of the x87 unit: sign, 15-bit exponent (bias 16383) and a
// 64-bit significand with an explicit integer bit. Every operation the programs do is
// carried out in this type; single and double appear only as stored variables.
//
// Where long double is that format, the unit computes it. Elsewhere long double is
// another format (IEEE quad on aarch64, plain double on others), which would show other
// digits, so SoftExtended computes the same bits in software; the build option
// EXPLORERS_SOFT_EXTENDED forces that on x86 as well, to test it there.
#include <cmath>
#include <cstdint>
#include <limits>

#include "soft_extended.h"

#if defined(EXPLORERS_SOFT_EXTENDED) || !(defined(__x86_64__) || defined(__i386__)) || __LDBL_MANT_DIG__ != 64
#define EXPLORERS_EXTENDED_IN_SOFTWARE 1
using Extended = SoftExtended;
#else
using Extended = long double;
#endif

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the x87 80-bit format with a 64-bit significand: "
              "with any other format the programs would show other digits.");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384);

// The raw fields of the 80-bit value: biased exponent (0 for zero and subnormals,
// 0x7FFF for infinities and NaNs) and the 64-bit significand.
struct ExtendedParts {
  bool negative;
  int biasedExponent;
  std::uint64_t significand;
};

// The helpers below exist for SoftExtended in every build, since the one exponential of
// every build computes in it, and for long double where that is Extended.
constexpr SoftExtended Abs(SoftExtended x) { return AbsoluteValue(x); }
constexpr bool IsNaN(SoftExtended x) {
  const SoftExtended::Kind kind = x.Classify();
  return kind == SoftExtended::Kind::kQuietNaN || kind == SoftExtended::Kind::kSignalingNaN ||
         kind == SoftExtended::Kind::kUnsupported;  // unordered with itself, as on the unit
}
constexpr bool IsInfinite(SoftExtended x) { return x.Classify() == SoftExtended::Kind::kInfinity; }
constexpr bool IsNegative(SoftExtended x) { return x.SignBit(); }
// Nearest integer, ties to even.
constexpr SoftExtended RoundToInteger(SoftExtended x) { return RoundToNearestInteger(x); }
constexpr ExtendedParts Decompose(SoftExtended x) { return {x.SignBit(), x.BiasedExponent(), x.Significand()}; }

#ifdef EXPLORERS_EXTENDED_IN_SOFTWARE

// significand * 2^exponent, exact. Used for constant tables written as bit-exact parts.
constexpr Extended MakeExtended(std::uint64_t significand, int exponent) {
  // RoundFromWide takes a 128-bit significand scaled by 2^(exponent - 127).
  return SoftExtended::RoundFromWide(false, exponent + 127, significand);
}

constexpr Extended Compose(ExtendedParts parts) {
  return SoftExtended::FromBits(
      static_cast<std::uint16_t>((parts.negative ? 0x8000 : 0) | (parts.biasedExponent & 0x7FFF)), parts.significand);
}

#else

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

ExtendedParts Decompose(Extended x);
Extended Compose(ExtendedParts parts);

#endif

#pragma once
// The bridge between the product's Extended and the exact model: bit patterns only.
#include <cstring>

#include "exact_extended.h"
#include "numeric/extended.h"

inline exact::Pattern PatternOf(Extended x) {
  unsigned char bytes[sizeof(Extended)];
  std::memcpy(bytes, &x, sizeof x);
  exact::Pattern p;
  std::memcpy(&p.significand, bytes, 8);
  std::memcpy(&p.signExponent, bytes + 8, 2);
  return p;
}

inline Extended ExtendedOf(const exact::Pattern& p) {
  unsigned char bytes[sizeof(Extended)] = {};
  std::memcpy(bytes, &p.significand, 8);
  std::memcpy(bytes + 8, &p.signExponent, 2);
  Extended x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}

inline exact::Number Exact(Extended x) { return exact::FromPattern(PatternOf(x)); }
inline Extended ToExtended(const exact::Number& x) { return ExtendedOf(exact::ToPattern(x)); }
inline std::string HexOf(Extended x) { return exact::Hex(PatternOf(x)); }

// The neighbours of a finite nonzero value. The biased exponent followed by the 63
// fraction bits orders the magnitudes, subnormals included, so a neighbour is one step
// in that number; the integer bit is then set again for normals.
inline Extended StepMagnitude(Extended x, int step) {
  const ExtendedParts parts = Decompose(x);
  constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  const unsigned __int128 magnitude =
      ((static_cast<unsigned __int128>(parts.biasedExponent) << 63) | (parts.significand & ~kIntegerBit)) + step;
  const int exponent = static_cast<int>(magnitude >> 63);
  const std::uint64_t fraction = static_cast<std::uint64_t>(magnitude) & ~kIntegerBit;
  return Compose({parts.negative, exponent, fraction | (exponent != 0 ? kIntegerBit : 0)});
}
inline Extended NextTowardZero(Extended x) { return StepMagnitude(x, -1); }
inline Extended NextAwayFromZero(Extended x) { return StepMagnitude(x, +1); }

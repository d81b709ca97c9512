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

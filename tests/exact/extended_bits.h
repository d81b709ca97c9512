#pragma once
// The 80-bit fields of an extended value, and the one place the tests read them from the
// product's types: SoftExtended through its accessors, the unit's long double through
// its memory (the first 10 bytes, little-endian). No GMP here, so the fuzz targets use it
// too; nothing but standard C++, so it builds for every target the tests are built for.
#include <cstdint>
#include <string>

#include "numeric/extended.h"

#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64
#define EXPLORERS_HAVE_X87 1  // long double is the unit's format, whatever Extended is
#endif

namespace exact {

// Sign and biased exponent, then the 64-bit significand with its explicit integer bit.
struct Pattern {
  std::uint16_t signExponent = 0;
  std::uint64_t significand = 0;
  bool operator==(const Pattern&) const = default;
};

// The calibration files' notation: 4 hex digits of sign and exponent, then 16 of
// significand, upper case.
std::string Hex(const Pattern& pattern);
Pattern PatternFromHex(const std::string& hex);  // throws std::invalid_argument

}  // namespace exact

exact::Pattern PatternOf(SoftExtended x);
SoftExtended SoftExtendedOf(const exact::Pattern& p);
#ifdef EXPLORERS_HAVE_X87
exact::Pattern PatternOf(long double x);
long double X87Of(const exact::Pattern& p);
#endif

Extended ExtendedOf(const exact::Pattern& p);
inline std::string HexOf(SoftExtended x) { return exact::Hex(PatternOf(x)); }
#ifdef EXPLORERS_HAVE_X87
inline std::string HexOf(long double x) { return exact::Hex(PatternOf(x)); }
// The same 80 bits on both sides, so that the unit and SoftExtended compute one operation.
inline long double ToX87(SoftExtended x) { return X87Of(PatternOf(x)); }
inline SoftExtended FromX87(long double x) { return SoftExtendedOf(PatternOf(x)); }
#endif

// The neighbours of a finite nonzero value, one unit in the last place nearer to zero or
// farther from it (subnormals included).
Extended NextTowardZero(Extended x);
Extended NextAwayFromZero(Extended x);

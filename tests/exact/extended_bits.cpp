/*
 * Carries 80-bit values between hex text, the number types and Pattern, which every conversion
 * passes through. ExtendedOf picks the type behind Extended at build time. The neighbour functions
 * split a value into its fields, step them as integers and rebuild it, so no floating-point
 * rounding can interfere.
 */
#include "extended_bits.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace exact {

std::string Hex(const Pattern& pattern) {
  char text[21];
  std::snprintf(text, sizeof text, "%04X%016llX", static_cast<unsigned>(pattern.signExponent),
                static_cast<unsigned long long>(pattern.significand));
  return text;
}

Pattern PatternFromHex(const std::string& hex) {
  // Checked before parsing because stoul and stoull would also accept blanks, a sign or a 0x
  // prefix, and stop quietly at a bad character.
  if (hex.size() != 20 || hex.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
    throw std::invalid_argument("an 80-bit pattern has 20 hex digits: " + hex);
  }
  Pattern p;
  p.signExponent = static_cast<std::uint16_t>(std::stoul(hex.substr(0, 4), nullptr, 16));
  p.significand = std::stoull(hex.substr(4), nullptr, 16);
  return p;
}

}  // namespace exact

exact::Pattern PatternOf(SoftExtended x) { return {x.SignAndExponent(), x.Significand()}; }

SoftExtended SoftExtendedOf(const exact::Pattern& p) { return SoftExtended::FromBits(p.signExponent, p.significand); }

#ifdef EXPLORERS_HAVE_X87
exact::Pattern PatternOf(long double x) {
  unsigned char bytes[sizeof x];
  std::memcpy(bytes, &x, sizeof x);
  exact::Pattern p;
  std::memcpy(&p.significand, bytes, 8);
  std::memcpy(&p.signExponent, bytes + 8, 2);
  return p;
}

long double X87Of(const exact::Pattern& p) {
  // Zeroed so that the padding after the ten value bytes has fixed contents.
  unsigned char bytes[sizeof(long double)] = {};
  std::memcpy(bytes, &p.significand, 8);
  std::memcpy(bytes + 8, &p.signExponent, 2);
  long double x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}
#endif

Extended ExtendedOf(const exact::Pattern& p) {
#ifdef EXPLORERS_EXTENDED_IN_SOFTWARE
  return SoftExtendedOf(p);
#else
  return X87Of(p);
#endif
}

namespace {

// The biased exponent followed by the 63 fraction bits orders the magnitudes, subnormals
// included, so a neighbour is one step in that number; the integer bit is then set again
// for normals.
Extended StepMagnitude(Extended x, int step) {
  constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
  const exact::Pattern p = PatternOf(x);
  int biased = p.signExponent & 0x7FFF;
  std::uint64_t fraction = p.significand & ~kIntegerBit;
  // A full fraction carries into the exponent: the largest subnormal becomes the smallest normal,
  // and the largest finite value becomes infinity.
  if (step > 0 && ++fraction == kIntegerBit) fraction = 0, ++biased;
  // The comparison sees the fraction before the decrement, and the wrapped result is overwritten.
  // From 1.0, biased exponent 16383 and fraction 0, the step gives 16382 with all 63 fraction bits
  // set.
  if (step < 0 && fraction-- == 0) fraction = kIntegerBit - 1, --biased;
  const auto signExponent = static_cast<std::uint16_t>((p.signExponent & 0x8000) | biased);
  return ExtendedOf({signExponent, fraction | (biased != 0 ? kIntegerBit : 0)});
}

}  // namespace

Extended NextTowardZero(Extended x) { return StepMagnitude(x, -1); }
Extended NextAwayFromZero(Extended x) { return StepMagnitude(x, +1); }

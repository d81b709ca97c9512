#include "extended.h"

#ifndef EXPLORERS_EXTENDED_IN_SOFTWARE
#include <cstring>

// On x86 the 80-bit value occupies the first 10 bytes of a long double, little-endian:
// 8 bytes of significand, then 2 bytes of sign and biased exponent.
ExtendedParts Decompose(Extended x) {
  unsigned char bytes[sizeof(Extended)];
  std::memcpy(bytes, &x, sizeof x);
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, bytes, 8);
  std::memcpy(&signAndExponent, bytes + 8, 2);
  return {(signAndExponent & 0x8000) != 0, signAndExponent & 0x7FFF, significand};
}

Extended Compose(ExtendedParts parts) {
  unsigned char bytes[sizeof(Extended)] = {};
  const std::uint16_t signAndExponent =
      static_cast<std::uint16_t>((parts.negative ? 0x8000 : 0) | (parts.biasedExponent & 0x7FFF));
  std::memcpy(bytes, &parts.significand, 8);
  std::memcpy(bytes + 8, &signAndExponent, 2);
  Extended x;
  std::memcpy(&x, bytes, sizeof x);
  return x;
}
#endif

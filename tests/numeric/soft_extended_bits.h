#pragma once
// Test helpers for SoftExtended: its 80 bits as text, and (on x86) the same bits as the
// unit's long double, so that both can compute the same operation.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "numeric/soft_extended.h"

// The calibration files' notation: 4 hex digits of sign and exponent, then 16 of significand.
inline std::string Hex(SoftExtended x) {
  char text[21];
  std::snprintf(text, sizeof text, "%04X%016llX", x.SignAndExponent(), static_cast<unsigned long long>(x.Significand()));
  return text;
}

inline SoftExtended FromHex(const std::string& hex) {
  return SoftExtended::FromBits(static_cast<std::uint16_t>(std::stoul(hex.substr(0, 4), nullptr, 16)),
                                std::stoull(hex.substr(4, 16), nullptr, 16));
}

#if defined(__x86_64__) || defined(__i386__)
#define EXPLORERS_HAVE_X87 1

// The unit's long double keeps the 80 bits in its first 10 bytes, little-endian.
inline long double ToX87(SoftExtended x) {
  long double value = 0;
  const std::uint64_t significand = x.Significand();
  const std::uint16_t signAndExponent = x.SignAndExponent();
  std::memcpy(&value, &significand, 8);
  std::memcpy(reinterpret_cast<unsigned char*>(&value) + 8, &signAndExponent, 2);
  return value;
}

inline SoftExtended FromX87(long double value) {
  std::uint64_t significand;
  std::uint16_t signAndExponent;
  std::memcpy(&significand, &value, 8);
  std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&value) + 8, 2);
  return SoftExtended::FromBits(signAndExponent, significand);
}
#endif

#pragma once
// The three factor tables of the power-of-ten scaling, as exact extended values.
#include <array>
#include <cstddef>
#include <cstdint>

#include "extended.h"

struct PowerOfTenEntry {
  std::uint64_t significand;
  int exponent;  // value = significand * 2^exponent
};

#include "power_of_ten_tables.inc"

template <std::size_t N>
constexpr std::array<Extended, N> ToExtended(const PowerOfTenEntry (&entries)[N]) {
  std::array<Extended, N> values{};
  for (std::size_t i = 0; i < N; ++i) values[i] = MakeExtended(entries[i].significand, entries[i].exponent);
  return values;
}

// 10^0 to 10^31; 10^0 to 10^27 are exact, since 5^27 < 2^64.
inline constexpr auto kTenToThe = ToExtended(kPowersOfTen);
// 10^(32 j) for j = 1 to 15, and 10^(512 j) for j = 1 to 9: 10^4608 is the largest
// factor below extended's limit of about 1.19E4932.
inline constexpr auto kTenToThe32j = ToExtended(kPowersOfTen32);
inline constexpr auto kTenToThe512j = ToExtended(kPowersOfTen512);

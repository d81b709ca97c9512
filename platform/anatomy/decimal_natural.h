#pragma once
// Natural numbers held in decimal, nine digits to a limb. The exact decimal of a binary
// value m * 2^-k is the integer m * 5^k: computed in decimal from the start, its 11,500
// digits (the extended subnormals) take a fraction of a millisecond, where converting a
// binary big integer to text divides it by ten again and again and takes milliseconds.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class DecimalNatural {
 public:
  DecimalNatural() = default;  // 0
  explicit DecimalNatural(std::uint64_t value);
  static DecimalNatural FromDigits(std::string_view digits);  // decimal digits only

  // base^exponent, by squaring.
  static DecimalNatural Power(std::uint32_t base, unsigned exponent);

  friend DecimalNatural operator*(const DecimalNatural& a, const DecimalNatural& b);
  void MultiplyBySmall(std::uint32_t factor);

  bool IsZero() const { return limbs_.empty(); }
  std::string Digits() const;  // without leading zeros; "0" for zero

 private:
  static constexpr std::uint32_t kBase = 1'000'000'000;
  void Trim();
  std::vector<std::uint32_t> limbs_;  // least significant first, no zero limb on top
};

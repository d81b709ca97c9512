/*
 * Builds the shared benchmark inputs on first use: each accessor keeps its list in a
 * function-local static, so later calls return the same vector by reference and cost no
 * generation. The random lists draw from separate engines with their own seeds, so asking for one
 * never shifts the values of another. The order of draws inside a generator is part of its result:
 * an added or moved draw changes the values that follow.
 */
#include "bench_inputs.h"

#include <cstdio>
#include <random>

namespace {

constexpr int kCount = 1024;

// The exponent range leaves out 0 (zero and subnormals) and 0x7FFF (infinities and NaNs).
Extended RandomNormal(std::mt19937_64& random) {
  std::uniform_int_distribution<int> biasedExponent(1, 0x7FFE);
  const std::uint64_t significand = random() | 0x8000000000000000u;  // explicit integer bit
  // Braces evaluate left to right, so the sign is drawn before the exponent.
  return Compose({(random() & 1) != 0, biasedExponent(random), significand});
}

// 10^u for u uniform in [-5, 4], rounded to single or double in turn.
Extended TypicalSum(std::mt19937_64& random, bool single) {
  std::uniform_real_distribution<long double> decade(-5, 4);
  const long double magnitude = powl(10, decade(random));
  return single ? static_cast<Extended>(static_cast<float>(magnitude))
                : static_cast<Extended>(static_cast<double>(magnitude));
}

template <typename Make>
std::vector<Extended> Generate(unsigned seed, Make make) {
  std::mt19937_64 random(seed);
  std::vector<Extended> values;
  for (int i = 0; i < kCount; ++i) values.push_back(make(random, i));
  return values;
}

}  // namespace

const std::vector<Extended>& WholeRangeValues() {
  static const auto values = Generate(1, [](std::mt19937_64& r, int) { return RandomNormal(r); });
  return values;
}

const std::vector<Extended>& PowersOfTwo() {
  static const auto values = [] {
    std::vector<Extended> v;
    for (int e = 0; e <= 63; ++e) v.push_back(MakeExtended(1, -e));
    return v;
  }();
  return values;
}

const std::vector<Extended>& TypicalSums() {
  // Even indices give singles, odd ones doubles.
  static const auto values = Generate(2, [](std::mt19937_64& r, int i) { return TypicalSum(r, i % 2 == 0); });
  return values;
}

const std::vector<std::string>& TypicalTexts() {
  static const std::vector<std::string> texts = {
      "-9.5", "1.0e-9", "9.5", "0", "1", "-1", "20", "-20", "50", "100", "0.1", "2",
      "1E-5", "1e-12", " 12 ", "0.25", "-100", "3.75", "1.5e2", "-0.001",
  };
  return texts;
}

const std::vector<std::string>& LongDecimals() {
  static const auto texts = [] {
    std::mt19937_64 random(3);
    // With at least 12 digits and the point after at most 6, the point falls inside the number.
    std::uniform_int_distribution<int> digitCount(12, 19), pointAt(1, 6), exponent(-20, 20);
    std::vector<std::string> v;
    for (int i = 0; i < kCount; ++i) {
      const int digits = digitCount(random);
      const int point = pointAt(random);
      std::string text = (random() & 1) ? "-" : "";
      // A nonzero first digit makes the digits after it significant too.
      text += static_cast<char>('1' + random() % 9);
      for (int d = 1; d < digits; ++d) {
        if (d == point) text += '.';
        text += static_cast<char>('0' + random() % 10);
      }
      if (random() % 3 == 0) {
        text += 'E';
        text += std::to_string(exponent(random));
      }
      v.push_back(text);
    }
    return v;
  }();
  return texts;
}

#include "soft_exponential.h"

#include <cstdint>

#include "extended.h"

namespace {

using Wide = unsigned __int128;
using SignedWide = __int128;

// The argument in fixed point: |x| < 12000 < 2^14 leaves 113 fraction bits in a signed
// 128-bit integer. Dropping bits of x below 2^-113 changes e^x by less than 2^-113.
constexpr int kArgumentFractionBits = 113;
// ln 2 * 2^113 = kLn2High + kLn2Low * 2^-64 + (less than 2^-64); computed exactly from
// ln 2 to 120 digits, and re-derived in the tests from the series sum 1/(k 2^k).
constexpr Wide kLn2High = (Wide{0x162e42fefa39eu} << 64) | 0xf35793c7673007e5u;
constexpr std::uint64_t kLn2Low = 0xed5e81e6864ce531u;
// e^r is summed in fixed point with 124 fraction bits: |r| <= 0.35 and e^r < 1.5 fit in a
// signed 128-bit integer with two bits to spare.
constexpr int kSeriesFractionBits = 124;
// e^x overflows extended above about 11356.5 and underflows to zero below about -11400;
// beyond 12000 the result is known without computing.
constexpr int kResultKnownBeyond = 12000;
// Below 2^-66, e^x lies within a quarter unit of 1 and rounds to 1.
constexpr int kRoundsToOneBelowExponent = -66;

// (a * b) >> 124 on magnitudes, with the 256-bit product built from 64-bit halves.
SignedWide MultiplyFixed(SignedWide a, SignedWide b) {
  const bool negative = (a < 0) != (b < 0);
  const Wide u = a < 0 ? -static_cast<Wide>(a) : static_cast<Wide>(a);
  const Wide v = b < 0 ? -static_cast<Wide>(b) : static_cast<Wide>(b);
  const auto u1 = static_cast<std::uint64_t>(u >> 64), u0 = static_cast<std::uint64_t>(u);
  const auto v1 = static_cast<std::uint64_t>(v >> 64), v0 = static_cast<std::uint64_t>(v);
  const Wide p00 = Wide{u0} * v0, p01 = Wide{u0} * v1, p10 = Wide{u1} * v0, p11 = Wide{u1} * v1;
  const Wide middle = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
  const Wide high = p11 + (p01 >> 64) + (p10 >> 64) + (middle >> 64);
  const Wide low = (middle << 64) | static_cast<std::uint64_t>(p00);
  const Wide product = (high << (128 - kSeriesFractionBits)) | (low >> kSeriesFractionBits);
  return negative ? -static_cast<SignedWide>(product) : static_cast<SignedWide>(product);
}

// e^r = 1 + r + r^2/2! + ..., each term from the last; with |r| <= 0.35 the terms fall
// below 2^-124 after about 27 of them.
SignedWide ExpSeries(SignedWide r) {
  const SignedWide one = SignedWide{1} << kSeriesFractionBits;
  SignedWide sum = one;
  SignedWide term = one;
  for (int n = 1; term != 0; ++n) {
    term = MultiplyFixed(term, r) / n;
    sum += term;
  }
  return sum;
}

}  // namespace

SoftExtended SoftExp(SoftExtended x) {
  if (IsNaN(x)) return x + x;  // quiet NaN out, as the unit hands NaNs on
  if (IsInfinite(x)) return IsNegative(x) ? SoftExtended{} : x;
  if (Abs(x) >= kResultKnownBeyond) {  // far out of range: round an extreme power of two
    return SoftExtended::RoundFromWide(false, IsNegative(x) ? -(1 << 20) : (1 << 20), 1);
  }
  const std::uint64_t significand = x.Significand();
  const int exponent = x.BiasedExponent() - SoftExtended::kBias;  // x is normal from here on
  if (x.Classify() == SoftExtended::Kind::kZero || x.BiasedExponent() == 0 || exponent < kRoundsToOneBelowExponent) {
    return 1;
  }

  // x = significand * 2^(exponent - 63), to 113 fraction bits.
  const int shift = exponent - 63 + kArgumentFractionBits;
  Wide magnitude = shift >= 0 ? Wide{significand} << shift : Wide{significand} >> -shift;
  const SignedWide fixedX = IsNegative(x) ? -static_cast<SignedWide>(magnitude) : static_cast<SignedWide>(magnitude);

  // x = k ln 2 + r with k the nearest integer to x / ln 2, so |r| <= ln 2 / 2.
  const SignedWide halfLn2 = static_cast<SignedWide>(kLn2High / 2);
  const auto k = static_cast<int>(fixedX >= 0 ? (fixedX + halfLn2) / static_cast<SignedWide>(kLn2High)
                                              : -((-fixedX + halfLn2) / static_cast<SignedWide>(kLn2High)));
  // k * kLn2Low fits easily (|k| < 2^15); the arithmetic shift floors, losing below 2^-113.
  const SignedWide r = fixedX - k * static_cast<SignedWide>(kLn2High) - ((k * static_cast<SignedWide>(kLn2Low)) >> 64);

  const SignedWide expR = ExpSeries(r << (kSeriesFractionBits - kArgumentFractionBits));
  // e^x = expR * 2^(k - 124); RoundFromWide reads its significand as scaled by 2^-127.
  return SoftExtended::RoundFromWide(false, k + 127 - kSeriesFractionBits, static_cast<Wide>(expR));
}

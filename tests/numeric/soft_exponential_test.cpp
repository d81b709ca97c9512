// SoftExp against an exact model built on GMP (ln 2 from its series, e^r from Taylor's,
// both to 320 bits), and on x86 beside the unit's expl.
//
// The seed is printed; EXPLORERS_SEED=<number> replays a run.
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>

#include "numeric/extended.h"
#include "numeric/soft_exponential.h"
#include "numeric/value_text.h"
#include "soft_extended_bits.h"

namespace {

using X = SoftExtended;

constexpr mp_bitcnt_t kModelBits = 320;
constexpr int kMinNormalExponent = 1 - X::kBias;  // -16382

// value * 2^exponent; GMP's shifts take an unsigned count.
mpf_class TimesPowerOfTwo(mpf_class value, long exponent) {
  if (exponent >= 0) mpf_mul_2exp(value.get_mpf_t(), value.get_mpf_t(), static_cast<mp_bitcnt_t>(exponent));
  else mpf_div_2exp(value.get_mpf_t(), value.get_mpf_t(), static_cast<mp_bitcnt_t>(-exponent));
  return value;
}

mpf_class Exact(X x) {  // finite x
  mpf_class value(0, kModelBits);
  mpz_class significand;
  mpz_import(significand.get_mpz_t(), 1, 1, sizeof(std::uint64_t), 0, 0, &(const std::uint64_t&)x.Significand());
  value = significand;
  value = TimesPowerOfTwo(value, (x.BiasedExponent() == 0 ? 1 : x.BiasedExponent()) - X::kBias - 63);
  return x.SignBit() ? mpf_class(-value) : value;
}

// ln 2 = sum over k >= 1 of 1 / (k 2^k); 330 terms leave less than 2^-330.
const mpf_class& Ln2() {
  static const mpf_class ln2 = [] {
    mpf_class sum(0, kModelBits), power(1, kModelBits);
    for (int k = 1; k <= 330; ++k) {
      power /= 2;
      sum += power / k;
    }
    return sum;
  }();
  return ln2;
}

// e^x = 2^k e^r with r = x - k ln 2, |r| <= ln 2 / 2, and e^r by Taylor's series.
mpf_class ExactExp(const mpf_class& x, long& k) {
  k = std::lround(mpf_class(x / Ln2()).get_d());
  const mpf_class r(x - k * Ln2(), kModelBits);
  mpf_class sum(1, kModelBits), term(1, kModelBits);
  const mpf_class smallest(mpf_class(1, kModelBits) >> 340, kModelBits);
  for (int n = 1; abs(term) > smallest; ++n) {
    term = term * r / n;
    sum += term;
  }
  return sum;
}

// |result - e^x| in units of the last place of extended at e^x (subnormal spacing below
// the normal range).
double UlpError(X x, X result) {
  long k = 0;
  const mpf_class fraction = ExactExp(Exact(x), k);  // e^x = fraction * 2^k, fraction in [0.7, 1.5)
  const long exponent = k + (fraction >= 1 ? 0 : -1);
  const long ulpExponent = std::max<long>(exponent, kMinNormalExponent) - 63;
  // (result - fraction 2^k) / 2^ulpExponent, formed as result 2^-ulpExponent - fraction 2^(k - ulpExponent).
  const mpf_class exactInUlps = TimesPowerOfTwo(fraction, k - ulpExponent);
  const mpf_class resultInUlps = TimesPowerOfTwo(Exact(result), -ulpExponent);
  return mpf_class(abs(resultInUlps - exactInUlps)).get_d();
}

std::uint64_t Seed() {
  if (const char* text = std::getenv("EXPLORERS_SEED")) return std::strtoull(text, nullptr, 10);
  return std::random_device{}();
}

// Arguments over the whole useful range: uniform in [-11500, 11356], and with a random
// binary exponent so that small and tiny ones come too.
class Arguments {
 public:
  explicit Arguments(std::uint64_t seed) : random_(seed) {}
  X Next() {
    if (random_() % 2 == 0) return X(std::uniform_real_distribution<double>(-11500, 11356)(random_));
    const int exponent = std::uniform_int_distribution<int>(-70, 13)(random_);
    const auto sign = static_cast<std::uint16_t>(random_() % 2 ? 0x8000 : 0);
    return X::FromBits(static_cast<std::uint16_t>(sign | (X::kBias + exponent)), random_() | X::kIntegerBit);
  }

 private:
  std::mt19937_64 random_;
};

void ExpectCorrectlyRounded(int count) {
  const std::uint64_t seed = Seed();
  std::cout << "seed " << seed << " (EXPLORERS_SEED=" << seed << " replays)\n";
  Arguments arguments(seed);
  double worst = 0;
  for (int i = 0; i < count; ++i) {
    const X x = arguments.Next();
    const X result = SoftExp(x);
    if (IsInfinite(result)) {
      EXPECT_GT(Exact(x), 11356) << Hex(x);  // ln of the largest extended is 11356.52...
      continue;
    }
    const double error = UlpError(x, result);
    worst = std::max(worst, error);
    // Correct rounding leaves at most half a unit; 2^-30 more allows for a value that lies
    // within the method's 2^-100 of a rounding boundary.
    EXPECT_LE(error, 0.5 + std::ldexp(1.0, -30)) << "e^" << Hex(x) << " = " << Hex(result);
  }
  std::cout << count << " arguments, worst error " << worst << " units in the last place\n";
}

TEST(SoftExp, IsCorrectlyRoundedOverTheWholeRange) { ExpectCorrectlyRounded(3000); }

// Labelled sweep.
TEST(SoftExpSweep, IsCorrectlyRoundedOnAMillionArguments) { ExpectCorrectlyRounded(1'000'000); }

TEST(SoftExp, HandlesTheEdgesOfItsDomain) {
  EXPECT_EQ(SoftExp(X{}), X(1));
  EXPECT_EQ(SoftExp(-X{}), X(1));
  EXPECT_EQ(SoftExp(X::FromBits(X::kBias - 70, X::kIntegerBit)), X(1));
  EXPECT_EQ(SoftExp(X::FromBits(0x0000, 1)), X(1));  // a subnormal argument
  EXPECT_EQ(Hex(SoftExp(std::numeric_limits<X>::infinity())), "7FFF8000000000000000");
  EXPECT_EQ(Hex(SoftExp(-std::numeric_limits<X>::infinity())), "00000000000000000000");
  EXPECT_TRUE(IsNaN(SoftExp(std::numeric_limits<X>::quiet_NaN())));

  ClearSoftExtendedEvents();
  EXPECT_TRUE(IsInfinite(SoftExp(X(11357))));
  EXPECT_TRUE(SoftExtendedEvents() & SoftExtendedEvent::kOverflow);
  EXPECT_FALSE(IsInfinite(SoftExp(X(11356))));
  EXPECT_EQ(SoftExp(X(-20000)), X{});
  // Between about -11355 and -11400 the result is an extended subnormal.
  const X subnormal = SoftExp(X(-11380));
  EXPECT_EQ(subnormal.BiasedExponent(), 0);
  EXPECT_NE(subnormal.Significand(), 0u);
}

// Only against glibc's expl: mingw-w64's, on Windows, flushes subnormal results to zero
// and is off by more than one unit now and then, so it is no yardstick.
#if defined(EXPLORERS_HAVE_X87) && defined(__GLIBC__)
// glibc's expl works on the unit with extra precision and is within about one unit of
// the exact value; SoftExp should then be within one unit of it, mostly equal. Where they
// differ, the 15 digits shown still agree unless the unit lies on a rounding boundary of
// the 18-digit scaling, so the count of differing texts is printed too.
void ExpectWithinOneUnitOfExpl(int count) {
  const std::uint64_t seed = Seed();
  std::cout << "seed " << seed << '\n';
  Arguments arguments(seed);
  int equal = 0;
  int differentTexts = 0;
  const auto text = [](X v) { return ValueText(Compose(Decompose(v)), U'.'); };
  for (int i = 0; i < count; ++i) {
    const X x = arguments.Next();
    const X software = SoftExp(x);
    const X unit = FromX87(expl(ToX87(x)));
    if (software == unit) {
      ++equal;
      continue;
    }
    if (IsInfinite(software) || IsInfinite(unit)) {
      ADD_FAILURE() << "e^" << Hex(x) << ": software " << Hex(software) << ", unit " << Hex(unit);
      continue;
    }
    // Neighbours in the encoding differ by one in the 79-bit magnitude (ignoring the
    // integer bit's jump at the subnormal edge, where both have the same exponent field).
    const auto magnitude = [](X v) {
      return (static_cast<unsigned __int128>(v.BiasedExponent()) << 63) | (v.Significand() & ~X::kIntegerBit);
    };
    if (text(software) != text(unit)) ++differentTexts;
    const unsigned __int128 a = magnitude(software), b = magnitude(unit);
    EXPECT_LE(a > b ? a - b : b - a, 1u) << "e^" << Hex(x) << ": software " << Hex(software) << ", unit " << Hex(unit);
  }
  std::cout << equal << " of " << count << " results equal to the unit's expl; " << differentTexts
            << " value texts differ\n";
}

TEST(SoftExp, StaysWithinOneUnitOfTheUnitsExpl) { ExpectWithinOneUnitOfExpl(20'000); }

// Labelled sweep.
TEST(SoftExpSweep, StaysWithinOneUnitOfTheUnitsExplOnTwoMillionArguments) { ExpectWithinOneUnitOfExpl(2'000'000); }
#endif

}  // namespace

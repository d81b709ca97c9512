// SoftExp against the exact exponential on GMP floats, and on x86 beside the unit's expl.
//
// The seed is printed; EXPLORERS_SEED=<number> replays a run.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <random>

#include "exact_exponential.h"
#include "extended_bits.h"
#include "numeric/extended.h"
#include "numeric/soft_exponential.h"
#include "numeric/value_text.h"

namespace {

using X = SoftExtended;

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
      EXPECT_GT(exact::ToRational(Exact(x)), 11356) << HexOf(x);  // ln of the largest extended is 11356.52...
      continue;
    }
    const double error = exact::ExpErrorInUlps(Exact(x), Exact(result));
    worst = std::max(worst, error);
    EXPECT_LE(error, exact::kCorrectlyRoundedUlps) << "e^" << HexOf(x) << " = " << HexOf(result);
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
  EXPECT_EQ(HexOf(SoftExp(std::numeric_limits<X>::infinity())), "7FFF8000000000000000");
  EXPECT_EQ(HexOf(SoftExp(-std::numeric_limits<X>::infinity())), "00000000000000000000");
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
  const auto text = [](X v) { return ValueText(ExtendedOf(PatternOf(v)), U'.'); };
  for (int i = 0; i < count; ++i) {
    const X x = arguments.Next();
    const X software = SoftExp(x);
    const X unit = FromX87(expl(ToX87(x)));
    if (software == unit) {
      ++equal;
      continue;
    }
    if (IsInfinite(software) || IsInfinite(unit)) {
      ADD_FAILURE() << "e^" << HexOf(x) << ": software " << HexOf(software) << ", unit " << HexOf(unit);
      continue;
    }
    // Neighbours in the encoding differ by one in the 79-bit magnitude (ignoring the
    // integer bit's jump at the subnormal edge, where both have the same exponent field).
    const auto magnitude = [](X v) {
      return (static_cast<unsigned __int128>(v.BiasedExponent()) << 63) | (v.Significand() & ~X::kIntegerBit);
    };
    if (text(software) != text(unit)) ++differentTexts;
    const unsigned __int128 a = magnitude(software), b = magnitude(unit);
    EXPECT_LE(a > b ? a - b : b - a, 1u) << "e^" << HexOf(x) << ": software " << HexOf(software) << ", unit " << HexOf(unit);
  }
  std::cout << equal << " of " << count << " results equal to the unit's expl; " << differentTexts
            << " value texts differ\n";
}

TEST(SoftExp, StaysWithinOneUnitOfTheUnitsExpl) { ExpectWithinOneUnitOfExpl(20'000); }

// Labelled sweep.
TEST(SoftExpSweep, StaysWithinOneUnitOfTheUnitsExplOnTwoMillionArguments) { ExpectWithinOneUnitOfExpl(2'000'000); }
#endif

}  // namespace

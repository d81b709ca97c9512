// The exact model's single rounding, checked against known patterns and against the unit
// itself, before it is trusted to simulate the conversions' chains of roundings.
#include <gtest/gtest.h>

#include "exact_conversions.h"
#include "extended_bits.h"
#include "random_inputs.h"

namespace {

exact::Number Scaled(long numerator, long denominator, long twoExponent) {
  return exact::Round(false, numerator, denominator, twoExponent);
}

struct KnownRounding {
  const char* what;
  exact::Number rounded;
  const char* pattern;
};

TEST(ExactModel, RoundsKnownValuesToTheirPatterns) {
  const KnownRounding cases[] = {
      {"1", Scaled(1, 1, 0), "3FFF8000000000000000"},
      {"1/3", Scaled(1, 3, 0), "3FFDAAAAAAAAAAAAAAAB"},
      {"2/3", Scaled(2, 3, 0), "3FFEAAAAAAAAAAAAAAAB"},
      {"1 + 2^-64, a tie, to even", exact::Round(mpq_class(1) + mpq_class(1, mpz_class(1) << 64)), "3FFF8000000000000000"},
      {"1 + 3 * 2^-64, a tie, to even", exact::Round(mpq_class(1) + mpq_class(3, mpz_class(1) << 64)), "3FFF8000000000000002"},
      {"smallest normal", Scaled(1, 1, -16382), "00018000000000000000"},
      {"smallest subnormal", Scaled(1, 1, -16445), "00000000000000000001"},
      {"half the smallest subnormal, a tie, to zero", Scaled(1, 1, -16446), "00000000000000000000"},
      {"three halves of it, a tie, to two", Scaled(3, 1, -16446), "00000000000000000002"},
      {"just above half of it", Scaled(1025, 1024, -16446), "00000000000000000001"},
      {"2^16384 overflows", Scaled(1, 1, 16384), "7FFF8000000000000000"},
      {"below the overflow boundary", exact::Round(false, (mpz_class(1) << 65) - 2, 1, 16319), "7FFEFFFFFFFFFFFFFFFF"},
      {"at the overflow boundary", exact::Round(false, (mpz_class(1) << 65) - 1, 1, 16319), "7FFF8000000000000000"},
  };
  for (const KnownRounding& c : cases) EXPECT_EQ(exact::Hex(exact::ToPattern(c.rounded)), c.pattern) << c.what;
}

// Biased exponent ranges of the two operands: anywhere, and pairs whose products and
// quotients land among the subnormals or beyond the largest value.
struct OperandRanges {
  int aLow, aHigh, bLow, bHigh;
};
constexpr OperandRanges kOperandRanges[] = {
    {1, 0x7FFE, 1, 0x7FFE},                     // anywhere
    {0x3FFF - 70, 0x3FFF + 70, 0x3FFF - 70, 0x3FFF + 70},  // overlapping significands in sums
    {1, 120, 0x3FFF - 80, 0x3FFF + 80},         // into and out of the subnormals
    {0x7FFE - 80, 0x7FFE, 0x3FFF - 80, 0x3FFF + 80},  // around the overflow
};

// One operation of the unit on random operands: the model's rounding is the unit's.
TEST(ExactModel, OneOperationRoundsAsTheUnitDoes) {
  Random rng(11);
  for (const OperandRanges& r : kOperandRanges) {
    for (int i = 0; i < 1500; ++i) {
      const exact::Pattern pa = RandomNormal(rng, r.aLow, r.aHigh), pb = RandomNormal(rng, r.bLow, r.bHigh);
      const Extended a = ExtendedOf(pa), b = ExtendedOf(pb);
      const exact::Number xa = exact::FromPattern(pa), xb = exact::FromPattern(pb);
      ASSERT_EQ(HexOf(a * b), exact::Hex(exact::ToPattern(exact::Product(xa, xb)))) << HexOf(a) << " * " << HexOf(b);
      ASSERT_EQ(HexOf(a / b), exact::Hex(exact::ToPattern(exact::Quotient(xa, xb)))) << HexOf(a) << " / " << HexOf(b);
      const Extended c = Abs(b) * (IsNegative(a) ? -1 : 1);  // the sum needs equal signs
      ASSERT_EQ(HexOf(a + c), exact::Hex(exact::ToPattern(exact::Sum(xa, Exact(c))))) << HexOf(a) << " + " << HexOf(c);
    }
  }
}

TEST(ExactModel, ExactDecimalGivesEveryDigit) {
  const exact::Decimal d = exact::ExactDecimal(exact::PowerOfTwo(-22));
  EXPECT_EQ(d.digits, "2384185791015625");
  EXPECT_EQ(d.exponent, -6);
  EXPECT_EQ(exact::ExactDecimal(exact::Integer(1000)).digits, "1");
  EXPECT_EQ(exact::ExactDecimal(exact::Integer(1000)).exponent, 4);
}

}  // namespace

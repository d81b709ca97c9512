// The factor tables recomputed from the exact powers, and the scaling step by step.
#include <gtest/gtest.h>

#include "exact_conversions.h"
#include "extended_bits.h"
#include "numeric/power_of_ten.h"
#include "numeric/power_of_ten_tables.h"
#include "random_inputs.h"

namespace {

template <typename Table>
void ExpectTableIsNearestPowers(const Table& table, long firstPower, long step) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const long p = firstPower + step * static_cast<long>(i);
    EXPECT_EQ(HexOf(table[i]), exact::Hex(exact::ToPattern(exact::NearestPowerOfTen(p)))) << "10^" << p;
  }
}

TEST(PowerOfTenTables, EveryEntryIsTheNearestExtendedToItsPower) {
  ASSERT_EQ(kTenToThe.size(), 32u);
  ASSERT_EQ(kTenToThe32j.size(), 15u);
  ASSERT_EQ(kTenToThe512j.size(), 9u);
  ExpectTableIsNearestPowers(kTenToThe, 0, 1);
  ExpectTableIsNearestPowers(kTenToThe32j, 32, 32);
  ExpectTableIsNearestPowers(kTenToThe512j, 512, 512);
}

TEST(PowerOfTenTables, PowersUpTo27AreExactAnd28IsNot) {
  for (long p = 0; p < 32; ++p) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(p));
    EXPECT_EQ(exact::ToRational(Exact(kTenToThe[static_cast<std::size_t>(p)])) == power, p <= 27) << "10^" << p;
  }
}

// Value text and number reading scale magnitudes only; the sign is handled around it.
exact::Number Magnitude(exact::Pattern p) {
  p.signExponent &= 0x7FFF;
  return exact::FromPattern(p);
}

Extended ProductScale(const exact::Number& x, long n) { return ScaleByPowerOfTen(ToExtended(x), static_cast<int>(n)); }
std::string ModelScale(const exact::Number& x, long n) { return exact::Hex(exact::ToPattern(exact::ScaleByPowerOfTen(x, n))); }

// Scales where a table boundary, the exact-power limit or the 5120 cut-off changes the steps.
constexpr long kBoundaryScales[] = {0,   1,   17,  18,  27,  28,   31,   32,   33,   63,   64,   480,  511,
                                    512, 513, 543, 544, 1023, 1024, 4607, 4608, 4931, 4932, 4950, 4951, 4965,
                                    4966, 5119, 5120, 6000};

TEST(ScaleByPowerOfTen, BoundaryScalesMatchTheStepwiseModel) {
  Random rng(20240611);
  for (long k : kBoundaryScales) {
    for (long n : {k, -k}) {
      for (int i = 0; i < 40; ++i) {
        const exact::Number x = Magnitude(RandomNormal(rng, 1, 0x7FFE));
        ASSERT_EQ(HexOf(ProductScale(x, n)), ModelScale(x, n)) << HexOf(ToExtended(x)) << " * 10^" << n;
      }
    }
  }
}

// Results that overflow, underflow into subnormals or pass through subnormal
// intermediates: each step must round to the subnormal grid as the unit does.
TEST(ScaleByPowerOfTen, RandomValuesAndScalesMatchTheStepwiseModel) {
  Random rng(7);
  std::uniform_int_distribution<long> scale(-5200, 5200);
  for (int i = 0; i < 4000; ++i) {
    exact::Pattern p = RandomPattern(rng);
    if ((p.signExponent & 0x7FFF) == 0x7FFF) continue;  // the scaling is for finite values
    const exact::Number x = Magnitude(p);
    const long n = scale(rng);
    ASSERT_EQ(HexOf(ProductScale(x, n)), ModelScale(x, n)) << exact::Hex(p) << " * 10^" << n;
  }
}

}  // namespace

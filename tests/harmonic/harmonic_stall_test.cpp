// The harmonic run stalls after 2^21 passes at an odd multiple of 2^-18 a little above 15.4.
#include <gtest/gtest.h>

#include "exact_rounding.h"
#include "harmonic_stall.h"
#include "numeric/value_text.h"

namespace {

constexpr int kPasses = 1 << 21;

// The same loop written directly in single precision, as the SSE unit computes it.
// Independent of the run's extended intermediates, and known to agree in every pass.
HarmonicResult PlainSingleLoop() {
  float sum = 0, n = 1, prev;
  do {
    const float term = 1.0f / n;
    prev = sum;
    sum = sum + term;
    n = n + 1;
  } while (prev != sum);
  return {n, sum};
}

TEST(HarmonicStall, CountsTwoToTheTwentyFirstPassesPlusOne) {
  const HarmonicResult r = SumHarmonicToStall();
  EXPECT_EQ(r.N, kPasses + 1);
  EXPECT_EQ(ValueText(r.N, U'.'), "2097153");
}

TEST(HarmonicStall, AgreesWithAPlainSingleLoop) {
  const HarmonicResult run = SumHarmonicToStall(), plain = PlainSingleLoop();
  EXPECT_EQ(run.N, plain.N);
  EXPECT_EQ(run.Sum, plain.Sum);
}

// In [8, 16) singles are 2^-20 apart. The last term, 2^-21, lands exactly half way to
// the next single, and the tie goes back to Sum because Sum's last significand bit is 0;
// being an odd multiple of 2^-18, Sum has its last set bit two places higher.
TEST(HarmonicStall, StallsOnATieThatRoundsToTheEvenSum) {
  const mpq_class sum = exact::ExactValue(SumHarmonicToStall().Sum);
  EXPECT_GT(sum, mpq_class(154, 10));
  EXPECT_LT(sum, mpq_class(155, 10));

  const mpq_class inQuarterSteps = sum * exact::TwoToThe(18);
  ASSERT_EQ(inQuarterSteps.get_den(), 1);
  EXPECT_TRUE(mpz_odd_p(inQuarterSteps.get_num_mpz_t()));

  const mpq_class withLastTerm = sum + exact::TwoToThe(-21);
  EXPECT_EQ(withLastTerm, sum + (exact::TwoToThe(-20) / 2));  // exactly half way
  EXPECT_EQ(*exact::RoundToFormat(withLastTerm, exact::kSingleFormat), sum);
}

TEST(HarmonicStall, SecondRunGivesTheSameResult) {
  const HarmonicResult first = SumHarmonicToStall(), second = SumHarmonicToStall();
  EXPECT_EQ(first.N, second.N);
  EXPECT_EQ(first.Sum, second.Sum);
}

}  // namespace

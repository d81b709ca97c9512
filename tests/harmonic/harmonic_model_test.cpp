// All 2^21 passes of the harmonic run against the exact model of the evaluation rule.
#include <gtest/gtest.h>

#include "exact_rounding.h"
#include "harmonic_model.h"
#include "harmonic_stall.h"

namespace {

TEST(HarmonicStallSweep, MatchesTheExactModel) {
  const HarmonicResult run = SumHarmonicToStall();
  const HarmonicModelOutcome model = ModelHarmonicStall();
  EXPECT_EQ(exact::ExactValue(run.N), model.n);
  EXPECT_EQ(exact::ExactValue(run.Sum), model.sum);
}

}  // namespace

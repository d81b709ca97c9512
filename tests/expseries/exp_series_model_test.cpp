// The run against the exact model of the evaluation rule, bit for bit, over seeded
// random arguments and tolerances in both precisions.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "exp_series_model.h"
#include "series_in_precision.h"

#ifndef SERIES_MODEL_CASES
#define SERIES_MODEL_CASES 300  // per precision; the sweep build raises it
#endif

namespace {

struct SeriesInput {
  Extended x, eps;  // already stored in the precision
};

// x spread over the whole completing range and a little beyond (so some runs overflow),
// with a bias to small magnitudes; eps a power of ten from 1 down past the smallest
// single, sometimes zero or negative.
SeriesInput RandomInput(std::mt19937_64& random, Precision p) {
  const int reach = p == Precision::kSingle ? 95 : 720;
  std::uniform_int_distribution<int> hundredths(-reach * 100, reach * 100);
  std::uniform_int_distribution<int> shrink(0, 3);
  std::uniform_int_distribution<int> decade(0, 60);
  std::uniform_int_distribution<int> oddTolerance(0, 19);
  const int hundredthsOfX = hundredths(random);
  const Extended x = static_cast<Extended>(hundredthsOfX) / 100 / (1 << (4 * shrink(random)));  // exact scaling
  const int tolerance = oddTolerance(random);
  const Extended eps = tolerance == 0 ? 0 : tolerance == 1 ? -1 : std::pow(10.0L, -decade(random));
  return {StoredIn(p, x), StoredIn(p, eps)};
}

class AgainstExactModel : public testing::TestWithParam<Precision> {};

TEST_P(AgainstExactModel, CounterAndSumMatchBitForBit) {
  const Precision p = GetParam();
  std::mt19937_64 random(20240611 + static_cast<int>(p));
  int completed = 0, overflowed = 0;
  for (int i = 0; i < SERIES_MODEL_CASES; ++i) {
    const SeriesInput in = RandomInput(random, p);
    SCOPED_TRACE(testing::Message() << p << " case " << i << ": x = " << static_cast<double>(in.x)
                                    << ", eps = " << static_cast<double>(in.eps));
    const SeriesModelOutcome model = ModelExpSeries(exact::ExactValue(in.x), exact::ExactValue(in.eps), FormatOf(p));
    if (model.overflow) {
      EXPECT_THROW(SumExpSeriesIn(p, in.x, in.eps), EOverflow);
      ++overflowed;
      continue;
    }
    const ExpSeriesResult run = SumExpSeriesIn(p, in.x, in.eps);
    EXPECT_EQ(exact::ExactValue(run.N()), model.n);
    EXPECT_EQ(exact::ExactValue(run.Sum()), model.sum);
    ++completed;
  }
  // The table must exercise both outcomes to mean anything.
  EXPECT_GT(completed, SERIES_MODEL_CASES / 2);
  EXPECT_GT(overflowed, 0);
}

INSTANTIATE_TEST_SUITE_P(Series, AgainstExactModel, testing::Values(Precision::kSingle, Precision::kDouble));

// The model tells the run's rule apart from rounding the product to P before dividing,
// so the bit-for-bit comparison above would catch that fault.
TEST_P(AgainstExactModel, RoundingTheProductFirstChangesTheSum) {
  const Precision p = GetParam();
  const mpq_class x = exact::ExactValue(StoredIn(p, -9.5L)), eps = exact::ExactValue(StoredIn(p, 1e-9L));
  const SeriesModelOutcome rule = ModelExpSeries(x, eps, FormatOf(p));
  const SeriesModelOutcome storedFirst = ModelExpSeries(x, eps, FormatOf(p), ProductRounding::kStoredFirst);
  EXPECT_NE(rule.sum, storedFirst.sum);
}

}  // namespace

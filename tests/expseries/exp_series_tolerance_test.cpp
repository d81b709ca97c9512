// A tolerance that is zero, negative or too small for the precision sums the series
// until its terms vanish, and the run still ends.
#include <gtest/gtest.h>

#include "exp_series_model.h"
#include "series_in_precision.h"

namespace {

struct ToleranceCase {
  Precision precision;
  Extended eps;  // as typed; stored in the precision before the run
};

std::ostream& operator<<(std::ostream& out, const ToleranceCase& c) {
  return out << c.precision << " eps=" << static_cast<double>(c.eps);
}

class NonPositiveTolerance : public testing::TestWithParam<ToleranceCase> {};

TEST_P(NonPositiveTolerance, SumsEveryTermThatDoesNotVanish) {
  const ToleranceCase c = GetParam();
  ASSERT_LE(StoredIn(c.precision, c.eps), 0);
  for (const Extended typedX : {-91.0L, -9.5L, -1.0L, 1e-30L, 0.5L, 1.0L, 20.0L, 88.0L}) {
    const Extended x = StoredIn(c.precision, typedX);
    SCOPED_TRACE(testing::Message() << "x = " << static_cast<double>(x));
    const SeriesModelOutcome model =
        ModelExpSeries(exact::ExactValue(x), exact::ExactValue(StoredIn(c.precision, c.eps)), FormatOf(c.precision));
    ASSERT_FALSE(model.overflow);
    EXPECT_EQ(model.lastTerm, 0);  // ended by the vanished term, not by the tolerance
    const ExpSeriesResult run = SumExpSeriesIn(c.precision, x, c.eps);
    EXPECT_EQ(exact::ExactValue(run.N()), model.n);
    EXPECT_EQ(exact::ExactValue(run.Sum()), model.sum);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Series, NonPositiveTolerance,
    testing::Values(ToleranceCase{Precision::kSingle, 0}, ToleranceCase{Precision::kDouble, 0},
                    ToleranceCase{Precision::kSingle, -1}, ToleranceCase{Precision::kDouble, -1},
                    ToleranceCase{Precision::kSingle, 1e-50L},    // below 2^-150: stored as 0
                    ToleranceCase{Precision::kDouble, 1e-330L}));  // below 2^-1075: stored as 0

// Without a tolerance to stop it, a series whose terms grow ends by overflowing.
TEST_P(NonPositiveTolerance, GrowingTermsStillOverflow) {
  const ToleranceCase c = GetParam();
  const Extended huge = c.precision == Precision::kSingle ? 1e30L : 1e300L;
  for (const Extended x : {huge, -huge, Extended(c.precision == Precision::kSingle ? -92.0L : -714.0L)}) {
    EXPECT_THROW(SumExpSeriesIn(c.precision, x, c.eps), EOverflow) << "x = " << static_cast<double>(x);
  }
}

}  // namespace

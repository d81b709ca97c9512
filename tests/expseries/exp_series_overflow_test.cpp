// Where the series overflows its precision: the integer arguments that complete with
// eps = 1E-9, and the store at which the first ones outside fail.
#include <gtest/gtest.h>

#include "exp_series_model.h"
#include "series_in_precision.h"

namespace {

// Pins down where the series stops fitting single and double: each integer x in a range must
// complete, and the integer beyond either end must throw EOverflow. The throw is checked on the
// real run, while the failing store is read from the exact model, given the same x and the same
// stored eps. Two further cases, x = 100 and -100 in single, also fix the pass.
constexpr Extended kDefaultEps = 1e-9L;

struct CompletingRange {
  Precision precision;
  int lowest, highest;  // every integer x in between completes, the neighbours overflow
  // lowFailure belongs to x = lowest - 1 and highFailure to x = highest + 1: for single, -92 and
  // 89.
  SeriesStore lowFailure, highFailure;
};

std::ostream& operator<<(std::ostream& out, const CompletingRange& r) {
  return out << r.precision << " " << r.lowest << " to " << r.highest;
}

class OverflowBoundary : public testing::TestWithParam<CompletingRange> {};

TEST_P(OverflowBoundary, EveryIntegerInsideCompletes) {
  const CompletingRange range = GetParam();
  for (int x = range.lowest; x <= range.highest; ++x) {
    EXPECT_NO_THROW(SumExpSeriesIn(range.precision, x, kDefaultEps)) << "x = " << x;
  }
}

TEST_P(OverflowBoundary, NeighboursOverflowAtTheExpectedStore) {
  const CompletingRange range = GetParam();
  const mpq_class eps = exact::ExactValue(StoredIn(range.precision, kDefaultEps));
  const struct {
    int x;
    SeriesStore store;
  } outside[] = {{range.lowest - 1, range.lowFailure}, {range.highest + 1, range.highFailure}};
  for (const auto& [x, store] : outside) {
    try {
      SumExpSeriesIn(range.precision, x, kDefaultEps);
      // Not fatal, so the model is still checked for this x.
      ADD_FAILURE() << "x = " << x << " completed";
    } catch (const EOverflow&) {
    }
    const SeriesModelOutcome model = ModelExpSeries(x, eps, FormatOf(range.precision));
    ASSERT_TRUE(model.overflow) << "x = " << x;
    EXPECT_EQ(model.overflow->store, store) << "x = " << x;
  }
}

INSTANTIATE_TEST_SUITE_P(
    DefaultTolerance, OverflowBoundary,
    testing::Values(CompletingRange{Precision::kSingle, -91, 88, SeriesStore::kTerm, SeriesStore::kSum},
                    CompletingRange{Precision::kDouble, -713, 709, SeriesStore::kTerm, SeriesStore::kSum}));

// The model, which agrees with the run wherever both complete, places these failures.
TEST(ExpSeriesSingleOverflow, HundredFailsInPassSixtyOneAtTheSum) {
  EXPECT_THROW(SumExpSeries<Single>(100, Store<Single>(kDefaultEps)), EOverflow);
  const SeriesModelOutcome model = ModelExpSeries(100, exact::ExactValue(StoredIn(Precision::kSingle, kDefaultEps)), exact::kSingleFormat);
  ASSERT_TRUE(model.overflow);
  // The term 100^61/61!, about 1.97E38, still fits below single's largest value, about 3.40E38,
  // but added to a sum near 2.9E38 it does not.
  EXPECT_EQ(model.overflow->pass, 61);
  EXPECT_EQ(model.overflow->store, SeriesStore::kSum);
}

TEST(ExpSeriesSingleOverflow, MinusHundredFailsInPassSixtyThreeAtTheTerm) {
  EXPECT_THROW(SumExpSeries<Single>(-100, Store<Single>(kDefaultEps)), EOverflow);
  const SeriesModelOutcome model = ModelExpSeries(-100, exact::ExactValue(StoredIn(Precision::kSingle, kDefaultEps)), exact::kSingleFormat);
  ASSERT_TRUE(model.overflow);
  // Alternating signs keep the sum smaller than the largest terms, so the term goes first:
  // 100^62/62!, about 3.18E38, fits, and 100^63/63!, about 5.04E38, does not.
  EXPECT_EQ(model.overflow->pass, 63);
  EXPECT_EQ(model.overflow->store, SeriesStore::kTerm);
}

}  // namespace

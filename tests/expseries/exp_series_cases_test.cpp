// Outcomes of the series run that the explorer is meant to show, for chosen inputs.
#include <gtest/gtest.h>

#include <string>

#include "exact_rounding.h"
#include "exp_series_model.h"
#include "numeric/exponential.h"
#include "numeric/value_text.h"
#include "series_in_precision.h"

namespace {

constexpr Extended kDefaultEps = 1e-9L;

struct TermCountCase {
  Precision precision;
  Extended x;
  int n;
};

std::ostream& operator<<(std::ostream& out, const TermCountCase& c) {
  return out << c.precision << " x=" << static_cast<double>(c.x);
}

class TermCount : public testing::TestWithParam<TermCountCase> {};

TEST_P(TermCount, EndsAfterTheExpectedNumberOfTerms) {
  const TermCountCase c = GetParam();
  EXPECT_EQ(SumExpSeriesIn(c.precision, c.x, kDefaultEps).N(), c.n);
}

INSTANTIATE_TEST_SUITE_P(
    DefaultTolerance, TermCount,
    testing::Values(TermCountCase{Precision::kSingle, 9.5L, 42}, TermCountCase{Precision::kDouble, 9.5L, 42},
                    TermCountCase{Precision::kSingle, -9.5L, 42}, TermCountCase{Precision::kDouble, -9.5L, 42},
                    TermCountCase{Precision::kSingle, 1, 14}, TermCountCase{Precision::kDouble, 1, 14},
                    TermCountCase{Precision::kSingle, 20, 71}, TermCountCase{Precision::kDouble, 20, 71},
                    TermCountCase{Precision::kSingle, -20, 71}, TermCountCase{Precision::kDouble, -20, 71},
                    TermCountCase{Precision::kSingle, 50, 154}, TermCountCase{Precision::kDouble, 50, 154},
                    TermCountCase{Precision::kDouble, 100, 290}, TermCountCase{Precision::kDouble, -100, 290}));

class EachPrecision : public testing::TestWithParam<Precision> {};

TEST_P(EachPrecision, ZeroArgumentMakesOnePassAndAllOnes) {
  const ExpSeriesResult r = SumExpSeriesIn(GetParam(), 0, kDefaultEps);
  EXPECT_EQ(r.N(), 2);
  EXPECT_EQ(r.Sum(), 1);
  EXPECT_EQ(r.E(), 1);
  EXPECT_EQ(r.SumI(), 1);
  EXPECT_EQ(r.EI(), 1);
}

// One pass: term = -1, sum = 1 + -1 = 0, and |term| < 2 ends the loop. The first three
// results exist; only forming 1/Sum fails.
TEST_P(EachPrecision, ZeroSumFailsOnlyWhenItsInverseIsFormed) {
  const ExpSeriesResult r = SumExpSeriesIn(GetParam(), -1, 2);
  EXPECT_EQ(r.N(), 2);
  EXPECT_EQ(r.Sum(), 0);
  EXPECT_EQ(r.E(), ExpExtended(-1));
  try {
    r.SumI();
    FAIL() << "1/Sum formed from a zero Sum";
  } catch (const EZeroDivide&) {
  }
}

// x = 1, eps = 1/2: the terms 1 and 1/2 are not below eps, 1/6 is, and it is still
// added and counted before the loop ends.
TEST_P(EachPrecision, EndsAtTheFirstTermBelowTheToleranceAfterAddingIt) {
  const Precision p = GetParam();
  const ExpSeriesResult r = SumExpSeriesIn(p, 1, 0.5L);
  EXPECT_EQ(r.N(), 4);
  const mpq_class sixth = *exact::RoundToFormat(*exact::RoundToFormat(mpq_class(1, 6), exact::kExtendedFormat), FormatOf(p));
  EXPECT_EQ(exact::ExactValue(r.Sum()), *exact::RoundToFormat(mpq_class(5, 2) + sixth, FormatOf(p)));
}

INSTANTIATE_TEST_SUITE_P(Series, EachPrecision, testing::Values(Precision::kSingle, Precision::kDouble));

// Four passes with the terms -1, 1/2, -1/6, 1/24 (1/24 < 0.1); their roundings leave
// the sum one unit in the last place above 3/8, and 15 digits show 0.375.
TEST(ExpSeriesDouble, MinusOneToOneTenthIsOneUlpAboveThreeEighths) {
  const ExpSeriesResult r = SumExpSeries<Double>(-1, Store<Double>(0.1L));
  EXPECT_EQ(r.N(), 5);
  EXPECT_EQ(exact::ExactValue(r.Sum()), mpq_class(3, 8) + exact::TwoToThe(-54));  // spacing in [1/4, 1/2)
  EXPECT_EQ(ValueText(r.Sum(), U'.'), "0.375");
}

// The count of leading significant digits two values share as the window shows them.
int SharedShownDigits(Extended a, Extended b) {
  const auto digits = [](Extended v) {
    std::string out;
    for (char c : ValueText(v, U'.')) {
      if (c == 'E') break;
      if (c >= '0' && c <= '9' && !(out.empty() && c == '0')) out += c;
    }
    return out;
  };
  const std::string da = digits(a), db = digits(b);
  int shared = 0;
  while (shared < static_cast<int>(std::min(da.size(), db.size())) && da[shared] == db[shared]) ++shared;
  return shared;
}

// For negative x the alternating terms cancel: single loses every digit of the sum,
// double keeps five; the inverted sum for positive x stays accurate.
TEST(ExpSeriesAccuracy, CancellationForNegativeArgument) {
  const ExpSeriesResult single = SumExpSeries<Single>(-9.5f, Store<Single>(kDefaultEps));
  EXPECT_NEAR(static_cast<double>(single.Sum()), 2.1e-5, 0.1e-5);
  EXPECT_NEAR(static_cast<double>(single.E()), 7.5e-5, 0.1e-5);

  const ExpSeriesResult dbl = SumExpSeries<Double>(-9.5, Store<Double>(kDefaultEps));
  EXPECT_EQ(SharedShownDigits(dbl.Sum(), dbl.E()), 5);
}

TEST(ExpSeriesAccuracy, InvertedSumForPositiveArgument) {
  const ExpSeriesResult single = SumExpSeries<Single>(9.5f, Store<Single>(kDefaultEps));
  EXPECT_EQ(SharedShownDigits(single.SumI(), single.EI()), 6);
  const ExpSeriesResult dbl = SumExpSeries<Double>(9.5, Store<Double>(kDefaultEps));
  EXPECT_EQ(SharedShownDigits(dbl.SumI(), dbl.EI()), 13);
}

// The reference values come from the stored x: e^-x negates that exactly.
TEST(ExpSeriesReferences, ComeFromTheStoredArgument) {
  const Single x = Store<Single>(0.1L);  // 0.1 is not a single; the run sees its rounding
  const ExpSeriesResult r = SumExpSeries<Single>(x, Store<Single>(kDefaultEps));
  EXPECT_EQ(r.E(), ExpExtended(Widen(x)));
  EXPECT_EQ(r.EI(), ExpExtended(-Widen(x)));
  EXPECT_NE(r.E(), ExpExtended(0.1L));
  EXPECT_EQ(r.SumI(), 1 / r.Sum());
}

}  // namespace

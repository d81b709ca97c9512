// What theory predicts beside what a run did: kappa against the exact terms on GMP
// rationals; the bound never below the actual rounding error, on a sweep of x in both
// precisions; the three parts adding up to the whole error against e^x; and at x = -9.5 the
// lesson itself: in single the bound exceeds the answer, in double it allows about eight
// digits, and the cure's error stays within a few u.
#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cmath>
#include <string>

#include "anatomy_model.h"
#include "exact_rounding.h"
#include "exp_series_condition.h"

namespace {

constexpr auto kSingle = NumberFormat::kSingle;
constexpr auto kDouble = NumberFormat::kDouble;

// A text's digits, without the mark of a rounded value or of cut digits.
std::string Digits(std::string text) {
  if (text.starts_with("\u2248")) text = text.substr(3);
  if (text.ends_with("\u2026")) text.resize(text.size() - 3);
  return text;
}
mpq_class Value(const std::string& text) { return exact::DecimalValue(Digits(text)); }
double Number(const std::string& text) { return std::stod(Digits(text)); }

struct Exact {
  mpq_class S, absolute;
};

// The exact partial sum of as many terms as the run summed, and of their magnitudes.
Exact ExactSums(const ExpSeriesRecord& record) {
  const mpq_class x = exact::ExactValue(record.x);
  Exact e{1, 1};
  mpq_class term = 1;
  for (std::size_t k = 1; k <= record.passes.size(); ++k) {
    term = term * x / static_cast<long>(k);
    e.S += term;
    e.absolute += abs(term);
  }
  return e;
}

TEST(ExpSeriesCondition, KappaAndTheBoundAgainstTheExactTermsOnASweepOfX) {
  for (NumberFormat precision : {kSingle, kDouble}) {
    for (double x : {-20.0, -9.5, -5.0, -2.7, -1.0, -0.5, 0.5, 1.0, 2.7, 9.5, 20.0}) {
      for (double eps : {1e-9, 1e-30}) {
        SCOPED_TRACE(std::to_string(x) + (precision == kSingle ? " single " : " double ") + std::to_string(eps));
        const ExpSeriesRecord record = RecordExpSeries(precision, x, eps);
        const ExpSeriesCondition c = ConditionOf(record, U'.');
        const Exact e = ExactSums(record);
        const mpq_class actual = abs(exact::ExactValue(record.Sum) - e.S);
        const exact::LeadingText error = exact::LeadingDigitsText(exact::ExactValue(record.Sum) - e.S, ".");
        EXPECT_EQ(c.roundingError, error.cut ? error.text + "\u2026" : error.text);
        EXPECT_TRUE(c.withinBound);
        EXPECT_LE(actual, Value(c.bound));
        const double kappa = mpq_class(e.absolute / abs(e.S)).get_d();
        EXPECT_NEAR(Number(c.kappa), kappa, 0.005 * kappa);
      }
    }
  }
}

TEST(ExpSeriesCondition, TheThreePartsAddUpToTheWholeError) {
  for (NumberFormat precision : {kSingle, kDouble}) {
    for (double x : {-9.5, 9.5, -20.0, -1.0, 2.7, 0.5, 20.0}) {
      SCOPED_TRACE(std::to_string(x) + (precision == kSingle ? " single" : " double"));
      const ExpSeriesCondition c = ConditionOf(RecordExpSeries(precision, x, 1e-9), U'.');
      const mpq_class parts = Value(c.termErrors) + Value(c.additionErrors) + Value(c.truncation);
      const mpq_class total = Value(c.total);
      // Each part is given to 20 digits: they add up to the whole within those digits.
      EXPECT_LE(abs(parts - total), abs(total) * mpq_class(mpz_class(1), mpz_class("100000000000000000")));
    }
  }
}

TEST(ExpSeriesCondition, AtMinusNinePointFiveTheBoundTellsHowManyDigitsSurvive) {
  const ExpSeriesCondition single = ConditionOf(RecordExpSeries(kSingle, -9.5, 1e-9), U'.');
  const ExpSeriesCondition dbl = ConditionOf(RecordExpSeries(kDouble, -9.5, 1e-9), U'.');
  EXPECT_EQ(single.kappa, "\u2248178000000");
  EXPECT_GT(Number(single.boundOverAnswer), 1.0) << "no digit of Sum can be trusted";
  EXPECT_GT(Number(single.predicted), 1.0);
  // In double the condition predicts about eight digits; the rigorous bound, with its
  // factor of the number of additions, promises six.
  EXPECT_NEAR(Number(dbl.predicted), 1.98e-8, 0.01e-8);
  EXPECT_LT(Number(dbl.boundOverAnswer), 1e-5);
  // The cure, its tail cut off far below u: within a few u of e^x in either precision.
  for (NumberFormat precision : {kSingle, kDouble}) {
    const ExpSeriesCondition c = ConditionOf(RecordExpSeries(precision, -9.5, 1e-30), U'.');
    EXPECT_LT(std::abs(Number(c.cureErrorInU)), 4.0) << c.cureErrorInU;
  }
}

TEST(ExpSeriesCondition, AnOverflowedRunHasNone) {
  const ExpSeriesCondition c = ConditionOf(RecordExpSeries(kSingle, 100, 1e-9), U'.');
  EXPECT_EQ(c.kappa, "");
  EXPECT_EQ(c.bound, "");
}

}  // namespace

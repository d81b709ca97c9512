// The five sums of the harmonic terms against the same methods worked on GMP rationals,
// every rounding explicit (to extended, then to the stored format); the exact sums and
// errors digit for digit; and on the run's own 2^21 terms, the forward sum is the run's.
#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cmath>
#include <string>
#include <vector>

#include "anatomy_model.h"
#include "exact_rounding.h"
#include "harmonic_cures.h"
#include "harmonic_stall.h"
#include "numeric/value_text.h"

namespace {

using exact::kExtendedFormat;

// Rounds twice on purpose of the model: 1 + 2^-24 + 2^-200 becomes 1 + 2^-24 in extended, a tie
// that then goes to the even 1 in single, while one direct rounding would give 1 + 2^-23. Both
// results are dereferenced unchecked, so the value must lie within the format's range.
mpq_class Rounded(const mpq_class& value, const exact::Format& format) {
  return *exact::RoundToFormat(*exact::RoundToFormat(value, kExtendedFormat), format);
}
mpq_class InSingle(const mpq_class& value) { return Rounded(value, exact::kSingleFormat); }
mpq_class InExtended(const mpq_class& value) { return *exact::RoundToFormat(value, kExtendedFormat); }

struct ModelSums {
  std::vector<mpq_class> sums;  // (a) to (e)
  mpq_class exactSingles, exactDoubles;
};

// Sums the half-open range [lo, hi), which must not be empty: a range of length 0 never reaches
// the one-term case and would recurse without end. An odd count leaves the extra term on the
// right, so three terms give t0 + (t1 + t2).
mpq_class Pairwise(const std::vector<mpq_class>& terms, std::size_t lo, std::size_t hi) {
  if (hi - lo == 1) return terms[lo];
  const std::size_t mid = lo + (hi - lo) / 2;
  return InSingle(Pairwise(terms, lo, mid) + Pairwise(terms, mid, hi));
}

ModelSums Model(long n) {
  std::vector<mpq_class> singles, doubles;
  ModelSums m;
  m.exactSingles = m.exactDoubles = 0;
  for (long k = 1; k <= n; ++k) {
    singles.push_back(InSingle(mpq_class(1, k)));
    doubles.push_back(Rounded(mpq_class(1, k), exact::kDoubleFormat));
    // Adds the already rounded terms without rounding again, so a method's error against this
    // total comes from its additions alone.
    m.exactSingles += singles.back();
    m.exactDoubles += doubles.back();
  }
  mpq_class forward = 0, backward = 0, compensated = 0, c = 0, inDouble = 0;
  for (const mpq_class& t : singles) forward = InSingle(forward + t);
  for (auto t = singles.rbegin(); t != singles.rend(); ++t) backward = InSingle(backward + *t);
  for (const mpq_class& term : singles) {
    const mpq_class y = InSingle(term - c);
    const mpq_class t = InSingle(compensated + y);
    // c is what the last addition gained beyond y, and the next term is reduced by it. It needs
    // the sum from before the addition, so compensated is replaced only afterwards.
    c = InSingle(InExtended(t - compensated) - y);
    compensated = t;
  }
  for (const mpq_class& t : doubles) inDouble = Rounded(inDouble + t, exact::kDoubleFormat);
  m.sums = {forward, backward, compensated, Pairwise(singles, 0, singles.size()), inDouble};
  return m;
}

TEST(HarmonicCures, EachMethodAsItsExactModel) {
  for (long n : {1L, 2L, 1000L, 4097L}) {
    SCOPED_TRACE(n);
    const HarmonicCures cures = SumTheTerms(n, U'.');
    const ModelSums model = Model(n);
    ASSERT_EQ(cures.terms, n);
    for (std::size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE(CureName(cures.sums[i].cure));
      // Only the last sum adds terms stored in double.
      const mpq_class exactTerms = i == 4 ? model.exactDoubles : model.exactSingles;
      EXPECT_EQ(exact::ExactValue(cures.sums[i].sum), model.sums[i]);
      EXPECT_EQ(cures.sums[i].exactTerms, exact::AllDigitsText(exactTerms, "."));
      EXPECT_EQ(cures.sums[i].errorAgainstTerms, exact::AllDigitsText(model.sums[i] - exactTerms, "."));
    }
  }
}

TEST(HarmonicCures, AgainstTheTrueSumAndInSpacingsOfSingle) {
  const long n = 1000;
  mpq_class h = 0;
  for (long k = 1; k <= n; ++k) h += mpq_class(1, k);
  const HarmonicCures cures = SumTheTerms(n, U'.');
  EXPECT_EQ(cures.trueSum.substr(0, 23), "\u2248" + exact::LeadingDigitsText(h, ".", 25).text.substr(0, 20));
  for (const CureSum& s : cures.sums) {
    SCOPED_TRACE(CureName(s.cure));
    const mpq_class error = exact::ExactValue(s.sum) - h;
    const double ulps = mpq_class(error / exact::TwoToThe(2 - 23)).get_d();  // singles in [4, 8) are 2^-21 apart
    // The tolerance is 0.006 spacings up to an error of one spacing and 0.6% of the error beyond
    // it.
    EXPECT_NEAR(std::stod(s.ulpsAgainstTrue.substr(3)), ulps, 0.006 * std::max(1.0, std::abs(ulps)));
    EXPECT_NEAR(std::stod(s.errorAgainstTrue.substr(3)), error.get_d(), 1e-20);
  }
}

TEST(HarmonicCures, OnTheRunsOwnTermsTheForwardSumIsTheRunsAndOneLandsOnTheNearestSingle) {
  const HarmonicResult run = SumHarmonicToStall();
  // N ends one past the last pass: 2097153 gives 2^21 terms.
  const long n = static_cast<long>(static_cast<double>(run.N)) - 1;
  const HarmonicCures cures = SumTheTerms(n, U'.');
  EXPECT_EQ(cures.sums[0].sum, run.Sum);
  EXPECT_EQ(ValueText(cures.sums[0].sum, U'.'), "15.4036827087402");
  bool some = false;
  for (bool nearest : cures.isNearest) some = some || nearest;
  EXPECT_TRUE(some) << cures.nearestSingle;
  // The stalled sum is about 0.27 too high, while singles there are only 2^-20 apart.
  EXPECT_FALSE(cures.isNearest[0]);
}

}  // namespace

// The record of the harmonic stall run: its binades and thresholds against the same loop
// watched in plain single arithmetic, and H(n) against GMP.
#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cmath>
#include <map>

#include "harmonic_number.h"
#include "harmonic_record.h"
#include "anatomy_model.h"
#include "exact_rounding.h"

namespace {

TEST(HarmonicRecord, BinadesAndThresholdsAsThePlainLoopShowsThem) {
  const HarmonicRecord record = RecordHarmonicStall(U'.');
  EXPECT_EQ(record.result.N, 2097153);
  // The plain loop, watched pass by pass: the first pass of each binade and the first term
  // below its spacing.
  std::map<int, long> first, belowSpacing;
  float sum = 0, prev;
  long n = 0;
  do {
    ++n;
    const float term = 1.0f / static_cast<float>(n);
    prev = sum;
    sum += term;
    const int binade = std::ilogb(sum);
    first.try_emplace(binade, n);
    if (term < std::ldexp(1.0f, binade - 23)) belowSpacing.try_emplace(binade, n);
  } while (prev != sum);
  ASSERT_EQ(record.binades.size(), first.size());
  for (const HarmonicBinade& b : record.binades) {
    SCOPED_TRACE(b.exponent);
    EXPECT_EQ(b.firstPass, first[b.exponent]);
    EXPECT_EQ(b.firstBelowSpacing, belowSpacing.count(b.exponent) ? belowSpacing[b.exponent] : 0);
    EXPECT_EQ(b.spacing, exact::AllDigitsText(exact::TwoToThe(b.exponent - 23), "."));
  }
  const HarmonicBinade& last = record.binades.back();
  EXPECT_EQ(last.exponent, 3);
  EXPECT_EQ(last.lastPass, 2097152);
  EXPECT_EQ(last.firstAtMostHalf, 2097152);
  EXPECT_EQ(last.spacing, "9.5367431640625E-7");
  EXPECT_EQ(record.lastTerm, "4.76837158203125E-7");
  EXPECT_TRUE(record.lastAdditionTie);
}

// H(n) summed on GMP floats of 256 bits, in one walk to the largest n asked for.
std::map<long, mpf_class> HarmonicByGmp(const std::vector<long>& ns) {
  std::map<long, mpf_class> values;
  mpf_class sum(0, 256), term(0, 256);
  long k = 0;
  for (const long n : ns) {
    for (; k < n;) {
      ++k;
      mpf_ui_div(term.get_mpf_t(), 1, mpf_class(k, 256).get_mpf_t());
      sum += term;
    }
    values.emplace(n, sum);
  }
  return values;
}

void ExpectWithin(const std::string& text, const mpf_class& truth, double relative) {
  const mpf_class value(text, 256);
  const mpf_class error = abs(value - truth) / truth;
  EXPECT_LT(error, relative) << text;
}

TEST(HarmonicRecord, TrueSumsAtEveryRecordedPassAgainstGmp) {
  const HarmonicRecord record = RecordHarmonicStall(U'.');
  std::vector<long> ns;
  for (const HarmonicSample& s : record.samples) ns.push_back(s.n);
  ASSERT_EQ(ns.back(), 2097152);
  const std::map<long, mpf_class> truth = HarmonicByGmp(ns);
  for (const HarmonicSample& s : record.samples) {
    SCOPED_TRACE(s.n);
    ExpectWithin(s.trueSum, truth.at(s.n), 1e-24);
    const mpf_class excess = mpf_class(s.stored, 256) - truth.at(s.n);
    const mpf_class shown(s.excess, 256);
    EXPECT_LT(abs(shown - excess), abs(excess) * 1e-20 + mpf_class(1e-40));
  }
  // The stall: the stored sum lies about 0.27 above the true H(2^21).
  const HarmonicSample& final = record.samples.back();
  EXPECT_EQ(final.stored, "15.403682708740234375");
  EXPECT_EQ(final.trueSum.substr(0, 7), "15.1333");
  EXPECT_EQ(final.excess.substr(0, 4), "0.27");
}

TEST(HarmonicNumber, SmallNExactlyAndAcrossTheSwitchToTheExpansion) {
  mpq_class sum = 0;
  for (long n = 1; n <= 200; ++n) {
    sum += mpq_class(1, n);
    const mpf_class truth(sum, 256);
    ExpectWithin(HarmonicNumberText(n, U'.', 30), truth, 1e-29);
  }
  EXPECT_EQ(HarmonicNumberText(4, U'.'), "2.083333333333333333333333");  // 25 digits
}

}  // namespace

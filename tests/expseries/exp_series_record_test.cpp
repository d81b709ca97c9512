// The record of the exponential-series run against the GMP model of the run: every pass's
// stored values, the exact terms, and the error's decomposition, which adds up exactly.
#include <gtest/gtest.h>

#include "exp_series_record.h"
#include "anatomy_model.h"
#include "exp_series_model.h"

namespace {

// Checks recorded runs by replaying them in rational arithmetic, where nothing rounds.
// ExpectAsModelled takes x and eps from the record, compares each pass with the model, and builds
// the exact terms and both error sums alongside, which must then match the texts of DecomposeError
// and DescribePass. Separate tests cover runs that end at a zero term or in an overflow, one sum
// that rounds twice, and reference digits for the defaults.
exact::LeadingText TextOf(const mpq_class& q) {
  const mpz_class den = q.get_den();
  // A power of two shares no bit with the number below it. Such a fraction has a finite decimal
  // form and is written whole: 3/8 gives 8 & 7 = 0 and the text 0.375. For 1/3, 3 & 2 = 2, so only
  // leading digits are taken.
  if ((den & (den - 1)) == 0) return {q == 0 ? "0" : exact::AllDigitsText(q, "."), false};
  return exact::LeadingDigitsText(q, ".");
}

void ExpectText(const ExactText& actual, const mpq_class& q) {
  const exact::LeadingText expected = TextOf(q);
  EXPECT_EQ(actual.text, expected.text);
  EXPECT_EQ(actual.cut, expected.cut);
}

struct Input {
  NumberFormat precision;
  double x, eps;
};

// Fits only inputs that complete: an overflow ends the check at once, and the detail at the end
// needs at least one pass.
void ExpectAsModelled(const Input& in) {
  SCOPED_TRACE(std::string(NameOf(in.precision)) + " x = " + std::to_string(in.x) + " eps = " + std::to_string(in.eps));
  const ExpSeriesRecord record = RecordExpSeries(in.precision, in.x, in.eps);
  ASSERT_FALSE(record.overflow);
  // Read back from the record, not from the input, so that the exact terms start from the very x
  // the run recorded; -3.7, for one, has no exact binary form.
  const mpq_class x = RationalOfValue(record.x), eps = RationalOfValue(record.eps);
  const SeriesModelOutcome model = ModelExpSeries(x, eps, ModelFormat(in.precision));
  ASSERT_EQ(record.passes.size(), model.terms.size());
  // The series' leading 1 belongs to no pass, so both the exact term and the partial sum start
  // from it.
  mpq_class exactTerm = 1, partial = 1, termErrors = 0, additionErrors = 0;
  for (std::size_t k = 0; k < record.passes.size(); ++k) {
    const ExpSeriesRecord::Pass& p = record.passes[k];
    ASSERT_EQ(RationalOfValue(p.term), model.terms[k]);
    ASSERT_EQ(RationalOfValue(p.sum), model.sums[k]);
    // Index k holds pass k + 1, whose term is the one before times x / (k + 1): for x = -9.5 the
    // terms are -9.5, then 45.125, and the partial sums -8.5, then 36.625.
    exactTerm = exactTerm * x / static_cast<long>(k + 1);
    partial += exactTerm;
    // The term's whole distance from the exact one, including what earlier passes handed on, not
    // just this pass's rounding.
    termErrors += model.terms[k] - exactTerm;
    // What storing the sum lost in this pass alone: new sum less old sum less stored term.
    additionErrors += model.sums[k] - (k == 0 ? mpq_class(1) : model.sums[k - 1]) - model.terms[k];
  }
  EXPECT_EQ(RationalOfValue(record.Sum), model.sum);
  const ExpSeriesErrorDecomposition d = DecomposeError(record, U'.');
  EXPECT_TRUE(d.addsUp);
  // Holds for any rounding: the stored terms cancel between the two error sums and the sum
  // differences telescope, leaving the last sum less the exact partial sum. A failure here points
  // at the model or this loop, not at the decomposition's texts.
  ASSERT_EQ(model.sum - partial, termErrors + additionErrors);
  ExpectText(d.exactPartialSum, partial);
  ExpectText(d.sumError, model.sum - partial);
  ExpectText(d.termErrors, termErrors);
  ExpectText(d.additionErrors, additionErrors);
  // Made of stored binary values only, so the denominator is a power of two and every digit can be
  // written.
  EXPECT_FALSE(d.additionErrors.cut);

  // A pass in detail: the last, against the model's exact term.
  const std::size_t last = record.passes.size() - 1;
  const ExpSeriesPassDetail detail = DescribePass(record, last, U'.');
  ExpectText(detail.exactTerm, exactTerm);
  ExpectText(detail.termError, model.terms[last] - exactTerm);
  EXPECT_EQ(detail.quotient.stored->exact, exact::AllDigitsText(model.terms[last], "."));
  EXPECT_EQ(detail.addition.stored->exact, model.sums[last] == 0 ? "0" : exact::AllDigitsText(model.sums[last], "."));
}

TEST(ExpSeriesRecord, DecompositionAddsUpForTheDefaultsBothWays) {
  for (const NumberFormat p : {NumberFormat::kSingle, NumberFormat::kDouble}) {
    ExpectAsModelled({p, -9.5, 1e-9});
    ExpectAsModelled({p, 9.5, 1e-9});
  }
}

TEST(ExpSeriesRecord, DecompositionAddsUpForASampleOfInputs) {
  // Among them x = 0, which ends after one pass with a zero term, and a zero eps, which runs until
  // the term vanishes.
  const Input inputs[] = {
      {NumberFormat::kSingle, 1, 1e-9},     {NumberFormat::kDouble, -1, 0.1},  {NumberFormat::kSingle, -20, 1e-9},
      {NumberFormat::kDouble, 20, 1e-9},    {NumberFormat::kDouble, 0.1, 1e-12}, {NumberFormat::kSingle, -3.7, 1e-5},
      {NumberFormat::kDouble, -50, 1e-9},   {NumberFormat::kSingle, 0, 1e-9},  {NumberFormat::kDouble, -9.5, 0},
  };
  for (const Input& in : inputs) ExpectAsModelled(in);
}

// The guard's longest kind of run: a zero tolerance runs until the term underflows to 0.
TEST(ExpSeriesRecord, ZeroToleranceRecordedToTheZeroTerm) {
  const ExpSeriesRecord record = RecordExpSeries(NumberFormat::kSingle, -9.5, 0);
  ASSERT_FALSE(record.passes.empty());
  EXPECT_EQ(record.passes.back().term, 0);
  // N ends one above the number of passes.
  EXPECT_EQ(static_cast<std::size_t>(record.N) - 1, record.passes.size());
  EXPECT_TRUE(DecomposeError(record, U'.').addsUp);
}

// The passes before the overflow, and the store that overflowed, as the model places it:
// in single, x = 100 at the sum in pass 61, x = -100 at the term in pass 63.
TEST(ExpSeriesRecord, AnOverflowKeepsThePassesBeforeItAndTheOverflowingStore) {
  for (const double x : {100.0, -100.0, 89.0, -92.0}) {
    SCOPED_TRACE(x);
    const ExpSeriesRecord record = RecordExpSeries(NumberFormat::kSingle, x, 1e-9);
    ASSERT_TRUE(record.overflow);
    const SeriesModelOutcome model =
        ModelExpSeries(RationalOfValue(record.x), RationalOfValue(record.eps), exact::kSingleFormat);
    ASSERT_TRUE(model.overflow);
    ASSERT_EQ(record.passes.size(), model.terms.size());
    // The model counts passes from 1 and the failing pass is not recorded: x = 100 fails in pass
    // 61 and leaves 60.
    EXPECT_EQ(record.passes.size() + 1, static_cast<std::size_t>(model.overflow->pass));
    EXPECT_EQ(RationalOfValue(record.overflow->n), model.n);
    EXPECT_EQ(RationalOfValue(record.overflow->sumBefore), model.sum);
    EXPECT_EQ(record.overflow->inSum, model.overflow->store == SeriesStore::kSum);
    // The model's last term is the last one stored. If the sum overflowed, that is the failing
    // pass's own term; if the term overflowed, it is the term of the pass before.
    if (record.overflow->inSum) EXPECT_EQ(RationalOfValue(record.overflow->term), model.lastTerm);
    else EXPECT_EQ(RationalOfValue(record.overflow->termBefore), model.lastTerm);
    EXPECT_TRUE(DecomposeError(record, U'.').addsUp);
  }
}

// "Run Double" with x = 2.7: in pass 14 the sum rounds twice to another double than the
// exact sum rounds to once (extended lands exactly halfway between two doubles).
TEST(ExpSeriesRecord, ADoubleRoundingInARealRun) {
  const ExpSeriesRecord record = RecordExpSeries(NumberFormat::kDouble, 2.7, 1e-9);
  const ExpSeriesPassDetail pass14 = DescribePass(record, 13, U'.');
  const mpq_class exactSum = RationalOfValue(record.passes[13].sumBefore) + RationalOfValue(record.passes[13].term);
  EXPECT_EQ(pass14.addition.exact.text, exact::AllDigitsText(exactSum, "."));
  const exact::RoundingModel toExtended = exact::RoundWithDirection(exactSum, exact::kExtendedFormat);
  const exact::RoundingModel stored = exact::RoundWithDirection(toExtended.value, exact::kDoubleFormat);
  const exact::RoundingModel once = exact::RoundWithDirection(exactSum, exact::kDoubleFormat);
  // On a tie the second rounding can no longer tell on which side of the halfway point the exact
  // sum lay. Here it goes down to 14.8797290132964867..., while a single rounding goes up to
  // 14.8797290132964885...
  EXPECT_TRUE(stored.tie);
  EXPECT_NE(stored.value, once.value);
  EXPECT_TRUE(pass14.addition.doubleRoundingDiffers);
  EXPECT_EQ(pass14.addition.extended.exact, "14.87972901329648767188018609886057674884796142578125");
  EXPECT_EQ(pass14.addition.stored->exact, "14.879729013296486783701766398735344409942626953125");
  EXPECT_TRUE(pass14.addition.stored->tie);
  EXPECT_EQ(pass14.addition.once->exact, "14.8797290132964885600586057989858090877532958984375");
}

TEST(ExpSeriesRecord, ReferencesForTheDefaultsInSingle) {
  const ExpSeriesErrorDecomposition d = DecomposeError(RecordExpSeries(NumberFormat::kSingle, -9.5, 1e-9), U'.');
  // Only leading digits are compared, so the power of ten is not checked here.
  EXPECT_EQ(d.expX.substr(0, 30), "7.4851829887700591471189319354");
  // 2.136079E-5 less 7.485183E-5 is -5.349104E-5.
  EXPECT_EQ(d.sumMinusExpX.substr(0, 8), "-5.34910");
}

}  // namespace

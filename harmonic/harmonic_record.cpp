/*
 * Runs the stall loop once with an observer that keeps a few figures per binade, then turns them
 * into the record's texts. The loop calls Passed on every pass, and Passed calls Enter when the
 * sum reaches the next power of two. The costly exact texts are made after the run, for the few
 * passes kept.
 */
#include "harmonic_record.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "anatomy/decimal_float.h"
#include "anatomy/exact_binary.h"
#include "anatomy/exact_decimal.h"
#include "anatomy/operation_rounding.h"
#include "harmonic_number.h"

namespace {

// What the observer keeps while the run goes: a few numbers per binade, nothing per pass.
struct HarmonicObservation {
  struct Binade {
    int exponent;
    long firstPass, lastPass, firstBelowSpacing, firstAtMostHalf;
    Single firstSum, lastSum, belowSpacingSum;
    Single firstPrev, lastPrev, belowSpacingPrev;  // the sum before each of those passes
  };
  std::vector<Binade> binades;
  Single nextPower = 0;  // where the sum enters the next binade (0 before the first pass)
  Single spacing = 0, halfSpacing = 0;
  long pass = 0;
  Single lastTerm = 0, lastPrev = 0;

  void Passed(Single, Single term, Single prev, Single sum) {
    ++pass;
    // Enter must come before binades.back(): the list is empty until the first pass, which
    // nextPower = 0 sends there.
    if (sum >= nextPower) [[unlikely]] Enter(sum, prev);
    Binade& b = binades.back();
    b.lastPass = pass;
    b.lastSum = sum;
    // Zero means not found yet, as passes count from 1. In [8, 16) the spacing is 2^-20, so this
    // first holds at pass 2^20 + 1 = 1048577.
    if (term < spacing && b.firstBelowSpacing == 0) [[unlikely]] {
      b.firstBelowSpacing = pass;
      b.belowSpacingSum = sum;
      b.belowSpacingPrev = prev;
    }
    if (term <= halfSpacing && b.firstAtMostHalf == 0) [[unlikely]] b.firstAtMostHalf = pass;
    lastTerm = term;
    lastPrev = prev;
  }

  // The binade before ends with the pass before this one, whose sum before is lastPrev.
  void Enter(Single sum, Single prev) {
    // lastPrev still belongs to the pass before, because Passed updates it only after Enter
    // returns.
    if (!binades.empty()) binades.back().lastPrev = lastPrev;
    int exponent;
    std::frexp(sum, &exponent);  // sum = f * 2^exponent, f in [1/2, 1)
    // For a sum of 2.5 frexp gives exponent 2, hence nextPower 4 and, with 24 significant bits,
    // spacing 2^-22.
    nextPower = std::ldexp(1.0f, exponent);
    spacing = std::ldexp(1.0f, exponent - 24);
    halfSpacing = spacing / 2;
    binades.push_back({exponent - 1, pass, pass, 0, 0, sum, sum, 0, prev, prev, 0});
  }
};


// stored - H(n) to 25 digits.
std::string Excess(Single stored, long n, char32_t separator) {
  // The separator is fixed to a point because the text is parsed again; 40 digits leave enough for
  // 25 after the leading ones cancel.
  const Decimal50 trueSum(HarmonicNumberText(n, U'.', 40));
  return DecimalFloatText(DecimalFloatOf(Widen(stored)) - trueSum, 25, separator);
}

}  // namespace

HarmonicResult ObserveHarmonicStall() {
  HarmonicObservation observation;
  return SumHarmonicToStall(observation);
}

HarmonicRecord RecordHarmonicStall(char32_t separator) {
  HarmonicObservation observation;
  HarmonicRecord record;
  record.result = SumHarmonicToStall(observation);
  // No Enter follows the last binade, so its lastPrev is filled in here, before the loop below
  // reads it.
  observation.binades.back().lastPrev = observation.lastPrev;

  std::map<long, std::pair<Single, Single>> samples;  // by n: the sum before the pass, and after
  for (const HarmonicObservation::Binade& b : observation.binades) {
    HarmonicBinade binade;
    binade.exponent = b.exponent;
    binade.firstPass = b.firstPass;
    binade.lastPass = b.lastPass;
    binade.spacing = ExactDecimalText(MakeExtended(1, b.exponent - 23), separator);
    binade.firstBelowSpacing = b.firstBelowSpacing;
    binade.firstAtMostHalf = b.firstAtMostHalf;
    record.binades.push_back(binade);
    samples[b.firstPass] = {b.firstPrev, b.firstSum};
    samples[b.lastPass] = {b.lastPrev, b.lastSum};
    // The map keys by pass, so a pass that plays two of these parts still gives one sample.
    if (b.firstBelowSpacing != 0) samples[b.firstBelowSpacing] = {b.belowSpacingPrev, b.belowSpacingSum};
  }
  for (const auto& [n, sums] : samples) {
    const auto [before, sum] = sums;
    HarmonicSample sample;
    sample.n = n;
    sample.value = Widen(sum);
    // The map keeps only sums, so the term is formed again from n, which is exact up to 2^21.
    const Extended term =
        RoundingOf(Operation::kDivide, 1, static_cast<Extended>(n), NumberFormat::kSingle, separator).stored->value;
    sample.before = Widen(before);
    sample.addition = RoundingOf(Operation::kAdd, Widen(before), term, NumberFormat::kSingle, separator).totalError;
    sample.stored = ExactDecimalText(Widen(sum), separator);
    sample.trueSum = HarmonicNumberText(n, separator);
    sample.excess = Excess(sum, n, separator);
    record.samples.push_back(sample);
  }
  record.lastTerm = ExactDecimalText(Widen(observation.lastTerm), separator);
  const OperationRounding last = RoundingOf(Operation::kAdd, Widen(observation.lastPrev), Widen(observation.lastTerm),
                                            NumberFormat::kSingle, separator);
  record.lastAdditionTie = last.stored->tie;
  return record;
}

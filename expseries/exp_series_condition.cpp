/*
 * Replays a recorded run in exact rational arithmetic and sets a rounding error bound beside the
 * errors that actually occurred. One loop over the passes rebuilds each exact term and gathers the
 * partial sum, the sum of magnitudes and both kinds of error, while the bound grows in 50-digit
 * decimals. The texts are formed from these totals afterwards, and a second run at -x supplies the
 * cure.
 */
#include "exp_series_condition.h"

#include "anatomy/decimal_float.h"
#include "anatomy/exact_binary.h"
#include "anatomy/rounding_error.h"

namespace {

Rational Exact(Extended value) { return RationalOf(BinaryValueOf(value)); }

// Numerator and denominator each go over as decimal text, so the division itself is done in
// Decimal50 and not in a narrower type.
Decimal50 DecimalOf(const Rational& value) {
  return Decimal50(numerator(value).str()) / Decimal50(denominator(value).str());
}

Decimal50 Gamma(long m, const Decimal50& v) { return m * v / (1 - m * v); }

// Approximations (of e^x, of the bound's real factors) to three digits.
std::string Rounded(const Decimal50& value, int digits, char32_t separator) {
  return value == 0 ? "0" : "\u2248" + DecimalFloatText(value, digits, separator);
}

}  // namespace

ExpSeriesCondition ConditionOf(const ExpSeriesRecord& record, char32_t separator) {
  ExpSeriesCondition c;
  if (record.overflow) return c;
  const long K = static_cast<long>(record.passes.size());
  const Decimal50 ue = pow(Decimal50(2), -64);
  const Decimal50 u = pow(Decimal50(2), -LimitsOf(record.precision).precision);
  const Decimal50 G = (1 + Gamma(K, ue)) * (1 + Gamma(K, u)) - 1;

  const Rational x = Exact(record.x);
  Rational term = 1, S = 1, absolute = 1, termErrors = 0, additionErrors = 0;
  Decimal50 bound = G;  // the term 1: exact, counted once among the additions
  for (long k = 1; k <= K; ++k) {
    const ExpSeriesRecord::Pass& p = record.passes[static_cast<std::size_t>(k - 1)];
    term = term * x / k;
    S += term;
    absolute += abs(term);
    termErrors += Exact(p.term) - term;
    additionErrors += Exact(p.sum) - Exact(p.sumBefore) - Exact(p.term);
    // The factor grows with k because a term inherits the roundings of the terms before it: each
    // pass adds two in extended and one on store.
    const Decimal50 gk = (1 + Gamma(2 * k, ue)) * (1 + Gamma(k, u)) - 1;
    bound += (G * (1 + gk) + gk) * DecimalOf(abs(term));
  }
  bound *= 1 + Decimal50("1e-30");
  const Rational roundingError = Exact(record.Sum) - S;
  c.kappa = S == 0 ? "" : ShortDecimal(absolute / abs(S), separator);
  c.predicted = S == 0 ? "" : Rounded(DecimalOf(absolute / abs(S)) * u, 3, separator);
  // Rounded up, so that the three digits shown are still a bound.
  c.bound = DecimalFloatText(bound * Decimal50("1.005"), 3, separator);
  const ExactText error = RationalText(roundingError, separator);
  c.roundingError = error.cut ? error.text + "\u2026" : error.text;
  c.boundOverAnswer = S == 0 ? "" : Rounded(bound / DecimalOf(abs(S)), 3, separator);
  // A ratio of 0.003 gives -log10 = 2.52 and so 2 digits; a bound at or above |S| leaves the
  // default 0.
  if (S != 0 && bound != 0 && bound < DecimalOf(abs(S)))
    c.trustedDigits = static_cast<int>(floor(-log10(bound / DecimalOf(abs(S)))).convert_to<long>());
  c.withinBound = DecimalOf(abs(roundingError)) <= bound;

  const Decimal50 ex = exp(DecimalFloatOf(record.x));
  c.total = Rounded(DecimalFloatOf(record.Sum) - ex, 20, separator);
  c.termErrors = Rounded(DecimalOf(termErrors), 20, separator);
  c.additionErrors = Rounded(DecimalOf(additionErrors), 20, separator);
  c.truncation = Rounded(DecimalOf(S) - ex, 20, separator);

  // An overflow or a zero sum at -x leaves the cure texts empty, and ConditionText tests for that.
  const ExpSeriesRecord minusX = RecordExpSeries(record.precision, -record.x, record.eps);
  if (!minusX.overflow && minusX.Sum != 0) {
    const Extended cure = 1 / minusX.Sum;  // 1 / Sum in extended, as the window forms it
    const Decimal50 error = DecimalFloatOf(cure) - ex;
    c.cure = ExactDecimalText(BinaryValueOf(cure), separator);
    c.cureError = Rounded(error, 3, separator);
    c.cureErrorInU = Rounded(error / ex / u, 3, separator);
  }
  return c;
}

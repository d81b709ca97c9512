#include "exp_series_condition.h"

#include "anatomy/decimal_float.h"
#include "anatomy/exact_binary.h"

namespace {

Rational Exact(Extended value) { return RationalOf(BinaryValueOf(value)); }

Decimal50 DecimalOf(const Rational& value) {
  return Decimal50(numerator(value).str()) / Decimal50(denominator(value).str());
}

Decimal50 Gamma(long m, const Decimal50& v) { return m * v / (1 - m * v); }

std::string Short(const Decimal50& value, char32_t separator) { return DecimalFloatText(value, 3, separator); }

}  // namespace

ExpSeriesCondition ConditionOf(const ExpSeriesRecord& record, char32_t separator) {
  ExpSeriesCondition c;
  if (record.overflowed) return c;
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
    const Decimal50 gk = (1 + Gamma(2 * k, ue)) * (1 + Gamma(k, u)) - 1;
    bound += (G * (1 + gk) + gk) * DecimalOf(abs(term));
  }
  bound *= 1 + Decimal50("1e-30");
  const Rational roundingError = Exact(record.Sum) - S;
  c.kappa = S == 0 ? "" : Short(DecimalOf(absolute / abs(S)), separator);
  c.predicted = S == 0 ? "" : Short(DecimalOf(absolute / abs(S)) * u, separator);
  c.bound = Short(bound, separator);
  c.roundingError = RationalText(roundingError, separator).text;
  c.boundOverAnswer = S == 0 ? "" : Short(bound / DecimalOf(abs(S)), separator);
  c.withinBound = DecimalOf(abs(roundingError)) <= bound;

  const Decimal50 ex = exp(DecimalFloatOf(record.x));
  c.total = DecimalFloatText(DecimalFloatOf(record.Sum) - ex, 20, separator);
  c.termErrors = DecimalFloatText(DecimalOf(termErrors), 20, separator);
  c.additionErrors = DecimalFloatText(DecimalOf(additionErrors), 20, separator);
  c.truncation = DecimalFloatText(DecimalOf(S) - ex, 20, separator);

  const ExpSeriesRecord minusX = RecordExpSeries(record.precision, -record.x, record.eps);
  if (!minusX.overflowed && minusX.Sum != 0) {
    const Extended cure = 1 / minusX.Sum;  // 1 / Sum in extended, as the window forms it
    const Decimal50 error = DecimalFloatOf(cure) - ex;
    c.cure = DecimalFloatText(DecimalFloatOf(cure), 20, separator);
    c.cureError = DecimalFloatText(error, 3, separator);
    c.cureErrorInU = Short(error / ex / u, separator);
  }
  return c;
}

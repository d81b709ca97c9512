/*
 * Runs the series with an observer that keeps each completed pass, then explains the record on
 * demand. The loop itself is the one the window uses, so the recorded values are the run's own.
 * When it raises EOverflow, the failing pass is rebuilt from the last completed one. The
 * describing functions repeat single operations from stored operands and compare them with exact
 * rationals, and the decomposition walks all the passes to split the final error.
 */
#include "exp_series_record.h"

#include "anatomy/decimal_float.h"
#include "anatomy/exact_binary.h"
#include "anatomy/exact_decimal.h"
#include "numeric/fp_exceptions.h"

namespace {

// Passed is called once both stores of a pass have succeeded, so the list holds no half-finished
// pass. The collector keeps only a reference, so the record has to outlive the run.
template <StoredPrecision P>
struct Collector {
  std::vector<ExpSeriesRecord::Pass>& passes;
  void Passed(const ExpSeriesPass<P>& p) {
    passes.push_back({Widen(p.n), Widen(p.termBefore), Widen(p.term), Widen(p.sumBefore), Widen(p.sum)});
  }
};

std::optional<NumberFormat> Stored(const ExpSeriesRecord& record) { return record.precision; }

// The run stopped with EOverflow in the pass after the recorded ones: which store it was,
// found by rounding that pass's quotient exactly as the run rounded it.
ExpSeriesRecord::Overflow OverflowAfter(const ExpSeriesRecord& record) {
  // The loop's own starting values for n, term and sum, which are the operands when the very first
  // pass overflows.
  ExpSeriesRecord::Overflow o{1, 1, 1};
  if (!record.passes.empty()) {
    const ExpSeriesRecord::Pass& last = record.passes.back();
    o = {last.n + 1, last.term, last.sum};  // n + 1 is exact: n stays far below 2^24
  }
  const OperationRounding product = RoundingOf(Operation::kMultiply, o.termBefore, record.x, std::nullopt, U'.');
  const OperationRounding quotient =
      RoundingOf(Operation::kDivide, product.extended.value, o.n, Stored(record), U'.');
  // A quotient that fits means the term was stored, so it was the addition's store that raised the
  // exception.
  o.inSum = !quotient.stored->overflow;
  if (o.inSum) o.term = quotient.stored->value;
  return o;
}

template <StoredPrecision P>
void Run(ExpSeriesRecord& record) {
  // Narrowed and widened back before the run, so that the exact arithmetic later starts from the x
  // the loop used: in single, 0.1 becomes about 0.10000000149.
  const P x = static_cast<P>(record.x), eps = static_cast<P>(record.eps);
  record.x = Widen(x);
  record.eps = Widen(eps);
  Collector<P> collector{record.passes};
  try {
    const ExpSeriesResult result = SumExpSeries(x, eps, collector);
    record.N = result.N();
    record.Sum = result.Sum();
  } catch (const EOverflow&) {
    // The passes collected before the exception remain and supply the operands; N and Sum keep
    // their 0.
    record.overflow = OverflowAfter(record);
  }
}

Rational Exact(Extended value) { return RationalOf(BinaryValueOf(value)); }

// x^k / k!, exactly.
Rational ExactTerm(const Rational& x, long k) {
  // For x = -9.5 and k = 2 the fraction is (-19)^2 / (2^2 * 2) = 361/8 = 45.125.
  BigInt factorial = 1;
  for (long j = 2; j <= k; ++j) factorial *= j;
  const auto power = static_cast<unsigned>(k);
  return Rational(boost::multiprecision::pow(numerator(x), power),
                  boost::multiprecision::pow(denominator(x), power) * factorial);
}

// The results against 50-digit e^x and e^-x of the stored x.
void References(const ExpSeriesRecord& record, ExpSeriesErrorDecomposition& d, char32_t separator);

}  // namespace

ExpSeriesRecord RecordExpSeries(NumberFormat precision, Extended x, Extended eps) {
  ExpSeriesRecord record;
  record.precision = precision;
  record.x = x;
  record.eps = eps;
  if (precision == NumberFormat::kSingle) Run<Single>(record);
  else Run<Double>(record);
  return record;
}

ExpSeriesPassDetail DescribePass(const ExpSeriesRecord& record, std::size_t index, char32_t separator) {
  // An index past the completed passes throws here; the overflowing pass belongs to
  // DescribeOverflow.
  const ExpSeriesRecord::Pass& p = record.passes.at(index);
  ExpSeriesPassDetail d;
  d.n = ExactDecimalText(p.n, separator);
  d.term = ExactDecimalText(p.term, separator);
  const Rational exactTerm = ExactTerm(Exact(record.x), static_cast<long>(index) + 1);
  d.exactTerm = RationalText(exactTerm, separator);
  d.termError = RationalText(Rational(Exact(p.term) - exactTerm), separator);
  d.product = RoundingOf(Operation::kMultiply, p.termBefore, record.x, std::nullopt, separator);
  d.quotient = RoundingOf(Operation::kDivide, d.product.extended.value, p.n, Stored(record), separator);
  d.addition = RoundingOf(Operation::kAdd, p.sumBefore, p.term, Stored(record), separator);
  d.additionError = RationalText(Rational(Exact(p.sum) - Exact(p.sumBefore) - Exact(p.term)), separator).text;
  return d;
}

ExpSeriesOverflowDetail DescribeOverflow(const ExpSeriesRecord& record, char32_t separator) {
  const ExpSeriesRecord::Overflow& o = record.overflow.value();
  ExpSeriesOverflowDetail d;
  d.n = ExactDecimalText(o.n, separator);
  const Rational exactTerm = ExactTerm(Exact(record.x), static_cast<long>(record.passes.size()) + 1);
  d.exactTerm = RationalText(exactTerm, separator);
  d.product = RoundingOf(Operation::kMultiply, o.termBefore, record.x, std::nullopt, separator);
  d.quotient = RoundingOf(Operation::kDivide, d.product.extended.value, o.n, Stored(record), separator);
  // When the term's store overflowed there is no stored term to compare or add; callers recognize
  // this case by the empty addition.
  if (!o.inSum) return d;
  d.termError = RationalText(Rational(Exact(o.term) - exactTerm), separator);
  d.addition = RoundingOf(Operation::kAdd, o.sumBefore, o.term, Stored(record), separator);
  return d;
}

ExpSeriesErrorDecomposition DecomposeError(const ExpSeriesRecord& record, char32_t separator) {
  ExpSeriesErrorDecomposition d;
  const Rational x = Exact(record.x);
  Rational exactTerm = 1, partialSum = 1, termErrors = 0, additionErrors = 0, largest = 0;
  for (std::size_t k = 0; k < record.passes.size(); ++k) {
    const ExpSeriesRecord::Pass& p = record.passes[k];
    exactTerm = exactTerm * x / static_cast<long>(k + 1);
    partialSum += exactTerm;
    const Rational termError = Exact(p.term) - exactTerm;
    const Rational additionError = Exact(p.sum) - Exact(p.sumBefore) - Exact(p.term);
    termErrors += termError;
    d.partialSumErrors.push_back(static_cast<double>(Rational(Exact(p.sum) - partialSum)));
    additionErrors += additionError;
    // The strict comparison keeps the earlier contribution on a tie, and a pass's term ahead of
    // its own addition.
    if (abs(termError) > abs(largest)) {
      largest = termError;
      d.largestPass = k;
      d.largestIsTerm = true;
    }
    if (abs(additionError) > abs(largest)) {
      largest = additionError;
      d.largestPass = k;
      d.largestIsTerm = false;
    }
  }
  // With no completed pass the sum is still its starting 1, which equals the exact partial sum, so
  // the error is 0.
  const Extended sum = record.passes.empty() ? Extended(1) : record.passes.back().sum;
  const Rational sumError = Exact(sum) - partialSum;
  d.exactPartialSum = RationalText(partialSum, separator);
  d.sumError = RationalText(sumError, separator);
  d.termErrors = RationalText(termErrors, separator);
  d.additionErrors = RationalText(additionErrors, separator);
  // Each sumBefore is the previous pass's sum, so the additions' errors telescope to the final sum
  // less 1 and less the stored terms; with rationals the two sides can be compared for equality
  // without a tolerance.
  d.addsUp = sumError == termErrors + additionErrors;
  d.largest = RationalText(largest, separator);

  if (record.overflow) return d;
  try {
    References(record, d, separator);
  } catch (const EMathError&) {  // e^x beyond extended: the references stay empty
  }
  return d;
}

namespace {
void References(const ExpSeriesRecord& record, ExpSeriesErrorDecomposition& d, char32_t separator) {
  const ExpSeriesResult result(record.x, record.N, record.Sum);
  const Decimal50 ex = exp(DecimalFloatOf(record.x)), eMinusX = exp(-DecimalFloatOf(record.x));
  d.expX = DecimalFloatText(ex, 30, separator);
  d.expMinusX = DecimalFloatText(eMinusX, 30, separator);
  d.sumMinusExpX = DecimalFloatText(DecimalFloatOf(record.Sum) - ex, 20, separator);
  d.eMinusExpX = DecimalFloatText(DecimalFloatOf(result.E()) - ex, 20, separator);
  // SumI raises EZeroDivide on a zero Sum, which would also skip the exp(-x) comparison below;
  // here only its own text stays empty.
  if (record.Sum != 0) d.sumIMinusExpMinusX = DecimalFloatText(DecimalFloatOf(result.SumI()) - eMinusX, 20, separator);
  d.eIMinusExpMinusX = DecimalFloatText(DecimalFloatOf(result.EI()) - eMinusX, 20, separator);
}
}  // namespace

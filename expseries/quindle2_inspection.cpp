/*
 * Repeats a run of the window with full records and answers what lies behind any number it shows.
 * RecordQuindle2Run does the costly work once: it reads both inputs, records the passes, and
 * prepares the error split, table rows, condition and results. The inspect functions then only
 * pick from that run, by control or by table row, and each fills an Inspection with origin text,
 * table and picture. A run can stop early at a bad input, an overflow or a failing result, and the
 * functions test for these cases before they use the later members.
 */
#include "quindle2_inspection.h"

#include <algorithm>
#include <cmath>

#include "anatomy/exact_decimal.h"
#include "inspector/origin_text.h"
#include "inspector/rounding_picture.h"
#include "numeric/exponential.h"
#include "quindle2_condition_text.h"
#include "numeric/fp_exceptions.h"
#include "numeric/value_text.h"

namespace {

// Indexed by the control's number, so the order has to follow Quindle2Control. The first five also
// follow the order in which RecordQuindle2Run fills results and shown.
constexpr std::string_view kControlNames[] = {"N", "Sum", "exp(x)", "1/Sum", "exp(-x)", "x", "eps"};

std::string_view NameOf(Quindle2Control control) { return kControlNames[static_cast<int>(control)]; }
// The leading :: picks the global overload, which takes a number format, over the one above, which
// takes a control.
std::string PrecisionName(const Quindle2Run& run) { return std::string(::NameOf(run.precision)); }

std::string PassText(std::size_t index) { return "pass " + std::to_string(index + 1); }

constexpr std::string_view kOverflowCell = "overflow: ";

// The row of the pass that overflowed: the exact result of the operation whose store
// overflowed, marked so, in the column of the variable it was stored into.
std::vector<std::string> OverflowRow(const ExpSeriesRecord& record, char32_t separator) {
  // Both branches return eight cells, one for each column that Passes declares. The cells after
  // the failed store stay blank, except that a stored term still has its error to show.
  const ExpSeriesOverflowDetail d = DescribeOverflow(record, separator);
  if (!d.addition)
    return {d.n, std::string(kOverflowCell) + ExactTextOf(d.quotient.exact), ExactTextOf(d.exactTerm), "", "", "", "", ""};
  return {d.n, d.quotient.stored->exact, ExactTextOf(d.exactTerm),
          std::string(kOverflowCell) + ExactTextOf(d.addition->exact), ExactTextOf(d.termError), "", "", ""};
}

// Each pass's exact term and roundings take a good part of a millisecond for a long run:
// made once with the record, not on every inspection.
std::vector<std::vector<std::string>> PassRows(const ExpSeriesRecord& record, char32_t separator) {
  std::vector<std::vector<std::string>> rows;
  for (std::size_t k = 0; k < record.passes.size(); ++k) {
    const ExpSeriesPassDetail d = DescribePass(record, k, separator);
    rows.push_back({d.n, d.term, ExactTextOf(d.exactTerm), d.addition.stored->exact, ExactTextOf(d.termError),
                    d.additionError, d.addition.totalError.ulps, d.addition.totalError.deltaOverU});
  }
  // The overflowing pass goes last, at index passes.size(); InspectOverflow selects that row and
  // InspectQuindle2Step recognizes it by the same index.
  if (record.overflow) rows.push_back(OverflowRow(record, separator));
  return rows;
}

StepsTable Passes(const Quindle2Run& run, std::optional<std::size_t> selected) {
  StepsTable table;
  // The last two measure the addition's rounding error, in ulp and u of the precision.
  table.columns = {"n",           "Term, stored",      "x^n/n!, exact",
                   "Sum, stored", "Term minus x^n/n!", "Addition's rounding error",
                   "Error (ulp)", "\u03b4/u"};
  table.rows = run.passRows;
  table.selected = selected;
  const ExpSeriesErrorDecomposition& d = run.decomposition;
  // An index into the completed passes serves as a row index too, because those rows come first
  // and in the same order.
  table.marked = d.largestPass;
  // The line a reader looks for first, then the sums it is part of.
  table.note = {
      "Largest single contribution: " + ExactTextOf(d.largest) + ", the " +
          (d.largestIsTerm ? "term's rounding in " : "addition's rounding in ") + PassText(d.largestPass) +
          " (marked)",
      "Exact partial sum of these terms: " + ExactTextOf(d.exactPartialSum),
      "Sum minus it: " + ExactTextOf(d.sumError),
      "  carried in by the rounded terms: " + ExactTextOf(d.termErrors),
      "  rounded away by the additions: " + ExactTextOf(d.additionErrors),
      "x^n/n! is the exact term of the stored x; an operation's exact result (in Origin) is that of its stored "
      "operands.",
      kDecimalsNote,
  };
  return table;
}

// Ticks at powers of ten across [from, to] of a log10 axis, about six of them.
std::vector<PlotTick> DecadeTicks(double from, double to) {
  std::vector<PlotTick> ticks;
  // A range from -10 to 4 gives 14 / 6, cut to a step of 2, and so the ticks -10, -8 and on to 4.
  // Ranges shorter than six decades would give 0 and never advance, hence the minimum of 1.
  const int step = std::max(1, static_cast<int>((to - from) / 6));
  for (int k = static_cast<int>(std::ceil(from)); k <= to; k += step) ticks.push_back({double(k), "1E" + std::to_string(k)});
  return ticks;
}

// The relative error against e^x of the partial sum after each pass, the run's and the
// cure's (1 / the partial sum of the series at -x), log scale: the cancellation's error
// stays far above u, the cure's comes down to it.
PlotPanel RelativeErrors(const Quindle2Run& run) {
  const Extended ex = ExpExtended(run.record.x);
  PlotSeries sums{"Sum", SeriesStyle::kLine, {}}, cure{"cure: 1/Sum at -x", SeriesStyle::kLine, {}};
  double low = 0, high = 0;
  bool any = false;
  const auto add = [&](PlotSeries& series, double n, Extended value) {
    const double relative = static_cast<double>(Abs((value - ex) / ex));
    // A zero error has no logarithm and an infinite one no place on the axis, so such a pass gets
    // no point and the pass numbers of the others stay unchanged.
    if (relative == 0 || !std::isfinite(relative)) return;
    const double y = std::log10(relative);
    // The first point sets both ends of the range. Starting from the initial 0 instead would
    // stretch the axis up to 1E0 even when all the errors are tiny.
    low = any ? std::min(low, y) : y;
    high = any ? std::max(high, y) : y;
    any = true;
    series.points.push_back({n, y});
  };
  for (std::size_t k = 0; k < run.record.passes.size(); ++k) add(sums, double(k + 1), run.record.passes[k].sum);
  // The inverse is taken in extended, as the window forms 1/Sum. A partial sum of 0 has no inverse
  // and is passed over, and a cure that overflowed still contributes its completed passes.
  for (std::size_t k = 0; k < run.cure.passes.size(); ++k)
    if (run.cure.passes[k].sum != 0) add(cure, double(k + 1), 1 / run.cure.passes[k].sum);
  PlotPanel panel;
  // Widened to whole decades so that the ends fall on powers of ten: errors between 10^-8.3 and
  // 10^2.1 give an axis from -9 to 3.
  panel.y = {"relative error", AxisScale::kLog10, std::floor(low), std::ceil(high), DecadeTicks(std::floor(low), std::ceil(high))};
  panel.series = {sums, cure};
  return panel;
}

Plot TermsAndErrors(const Quindle2Run& run, std::optional<std::size_t> selected) {
  Plot plot;
  plot.title = "Terms and the sum's error against n, " + PrecisionName(run);
  plot.caption = run.record.overflow ? "The sum overflows " + PrecisionName(run) + " as the terms grow."
                                       : "The largest terms' roundings stay in the sum.";
  PlotSeries terms{"|term|", SeriesStyle::kLine, {}}, errors{"|partial sum - exact partial sum|", SeriesStyle::kLine, {}};
  double low = 0, high = 0;
  const auto add = [&](PlotSeries& series, double n, double value) {
    if (value == 0 || !std::isfinite(value)) return;
    const double y = std::log10(std::fabs(value));
    // Terms and errors share one axis, so only the first point of the two series together sets the
    // range; later ones can only widen it.
    if (series.points.empty() && terms.points.empty()) low = high = y;
    low = std::min(low, y);
    high = std::max(high, y);
    series.points.push_back({n, y});
  };
  for (std::size_t k = 0; k < run.record.passes.size(); ++k) {
    add(terms, double(k + 1), static_cast<double>(run.record.passes[k].term));
    if (k < run.decomposition.partialSumErrors.size()) add(errors, double(k + 1), run.decomposition.partialSumErrors[k]);
  }
  const double last = double(run.record.passes.size());
  plot.x = {"n (pass)", AxisScale::kLinear, 0, last + 1, {}};
  // Keeps the labels apart on long runs: 45 passes are ticked every 10, at 0, 10, 20, 30 and 40,
  // while 30 passes are ticked every 5.
  const int step = last > 100 ? 20 : last > 40 ? 10 : 5;
  for (int n = 0; n <= last; n += step) plot.x.ticks.push_back({double(n), std::to_string(n)});
  PlotPanel panel;
  panel.y = {"magnitude, log scale", AxisScale::kLog10, std::floor(low), std::ceil(high),
             DecadeTicks(std::floor(low), std::ceil(high))};
  panel.series = {terms, errors};
  // The inspected pass on the error's line, or on the term's where its error is 0.
  if (selected) {
    // Comparing doubles for equality works here because both sides come from the same small whole
    // numbers. A selected overflow row lies one past the last point, matches nothing and so gets
    // no marker.
    const double n = double(*selected + 1);
    const auto at = [n](const PlotSeries& s) {
      return std::find_if(s.points.begin(), s.points.end(), [n](const PlotPoint& p) { return p.x == n; });
    };
    if (const auto e = at(errors); e != errors.points.end()) panel.markers.push_back({*e, PassText(*selected), "", true});
    else if (const auto t = at(terms); t != terms.points.end())
      panel.markers.push_back({*t, PassText(*selected), "", true});
  }
  const std::size_t largest = run.decomposition.largestPass;
  // The index is 0 by default, so a run without completed passes has to be kept out. The marker
  // stands on the floor of the axis, below the curves, to show the pass without covering the
  // inspected point.
  if (largest < run.record.passes.size())
    panel.markers.push_back({{double(largest + 1), std::floor(low)}, "costs most: " + PassText(largest), "", false});
  plot.panels = {panel};
  // The cure is recorded only for a run that did not overflow, so the second panel would have
  // nothing to compare otherwise.
  if (!run.record.overflow) plot.panels.push_back(RelativeErrors(run));
  return plot;
}

std::string Condition(const Quindle2Run& run) {
  // Each completed pass makes one addition, so the number of passes is the K of the bound.
  return ConditionText(run.condition, run.precision, run.record.passes.size());
}

// The roundings that formed Sum and 1/Sum; the others are exact (N) or not one operation.
Plot ResultRounding(const Quindle2Run& run, Quindle2Control control) {
  const ExpSeriesRecord& r = run.record;
  // The last pass has to exist here. InspectResult comes this far only with a run that ended
  // normally, and the loop body runs at least once before its condition is tested.
  if (control == Quindle2Control::kSum)
    return RoundingPicture("sum + term", Operation::kAdd, r.passes.back().sumBefore, r.passes.back().term, run.precision);
  // No storing format is given because 1/Sum stays in extended.
  if (control == Quindle2Control::kSumI) return RoundingPicture("1 / Sum", Operation::kDivide, 1, r.Sum, std::nullopt);
  return {};
}

// A result's value and how it came about; nothing when the run did not form it.
struct ResultOrigin {
  std::optional<std::size_t> pass;  // the pass it comes from
  // The run's precision for N and Sum, which were stored in it, and extended for the three results
  // computed afterwards.
  NumberFormat format;
  std::string origin;
};

ResultOrigin OriginOf(const Quindle2Run& run, Quindle2Control control) {
  const ExpSeriesRecord& r = run.record;
  // Would wrap around for an empty list, so callers must first rule out an overflowed or failed
  // run; one that ended normally has at least one pass.
  const std::size_t last = r.passes.size() - 1;
  const ExpSeriesErrorDecomposition& d = run.decomposition;
  switch (control) {
    case Quindle2Control::kN: {
      const ExpSeriesRecord::Pass& p = r.passes[last];
      return {last, run.precision,
              "The counter after " + PassText(last) + ": n + 1 = " + ValueText(p.n, run.separator) + " + 1, exact.\n" +
                  "The loop ended because the term " + ExactDecimalText(p.term, run.separator) + " fell below eps = " +
                  ExactDecimalText(r.eps, run.separator) + "."};
    }
    case Quindle2Control::kSum: {
      // Sum is the stored result of the last addition, so its origin is that one operation,
      // followed by the error gathered over all the passes.
      const ExpSeriesPassDetail p = DescribePass(r, last, run.separator);
      return {last, run.precision,
              OperationOrigin("In " + PassText(last) + ", sum + term = " + ExactDecimalText(r.passes[last].sumBefore, run.separator) +
                                  " + " + p.term,
                              p.addition) +
                  "\nSum minus the exact partial sum (of x^n/n! for the stored x): " + ExactTextOf(d.sumError) +
                  "; e^x " + RoundedText(d.expX)};
    }
    case Quindle2Control::kE:
      return {std::nullopt, NumberFormat::kExtended,
              "exp(x) of the stored x = " + ExactDecimalText(r.x, run.separator) +
                  ", computed in extended and never stored.\nThe true e^x " + RoundedText(d.expX) +
                  "; exp(x) minus it " + RoundedText(d.eMinusExpX)};
    case Quindle2Control::kSumI:
      // A zero Sum does not reach this division: SumI raised an exception when the run was
      // recorded, so nothing was shown for it and InspectResult has already returned.
      return {std::nullopt, NumberFormat::kExtended,
              OperationOrigin("1 / Sum", RoundingOf(Operation::kDivide, 1, r.Sum, std::nullopt, run.separator)) +
                  "\nThe true e^-x " + RoundedText(d.expMinusX) + "; 1/Sum minus it " +
                  RoundedText(d.sumIMinusExpMinusX)};
    // Stands for exp(-x), the one result left, since InspectQuindle2 sends x and eps to
    // InspectInput.
    default:
      return {std::nullopt, NumberFormat::kExtended,
              "exp(-x) of the stored x, negated in extended (exact) and computed in extended, never stored.\n"
              "The true e^-x " + RoundedText(d.expMinusX) + "; exp(-x) minus it " + RoundedText(d.eIMinusExpMinusX)};
  }
}

// The exact term of a pass beside the stored one, as the table's columns give them.
std::string ExactTermLine(const std::string& n, const ExactText& exactTerm, const ExactText& termError) {
  // The error text is empty when the term's own store overflowed, as there is then no stored term
  // to subtract from.
  return "x^" + n + "/" + n + "! of the stored x, exactly: " + ExactTextOf(exactTerm) +
         (termError.text.empty() ? "" : "; the stored term minus it: " + ExactTextOf(termError));
}

// The two operations that form a pass's term, each exact on its stored operands.
std::string TermOrigin(const Quindle2Run& run, Extended termBefore, const OperationRounding& product,
                       const std::string& n, const OperationRounding& quotient) {
  // Two lines because there are two roundings: the product is rounded to extended, and that
  // rounded product is what the division takes.
  return OperationOrigin("term * x = " + ExactDecimalText(termBefore, run.separator) + " * " +
                             ExactDecimalText(run.record.x, run.separator),
                         product) +
         "\n" + OperationOrigin("term = (term * x) / n, n = " + n, quotient);
}

// The pass that overflowed, as the last row of the passes table: the operation whose store
// overflowed, as extended formed it.
Inspection InspectOverflow(const Quindle2Run& run) {
  // Callers check record.overflow first; the dereference below and DescribeOverflow both depend on
  // it.
  const ExpSeriesRecord& r = run.record;
  const std::size_t row = r.passes.size();
  const ExpSeriesOverflowDetail d = DescribeOverflow(r, run.separator);
  const std::string termOrigin = TermOrigin(run, r.overflow->termBefore, d.product, d.n, d.quotient);
  // A present addition means that the term was stored and the sum was not. This one test decides
  // the value inspected, the name of the operation and how much of the origin is told.
  const OperationRounding& overflowed = d.addition ? *d.addition : d.quotient;
  const std::string operation = d.addition ? "sum + term" : "term = (term * x) / n";
  // The value is inspected as extended because the run's precision cannot hold it.
  Inspection i = InspectNumber(overflowed.extended.value, NumberFormat::kExtended,
                               operation + " in " + PassText(row) + ", in extended: too large to store in " +
                                   PrecisionName(run),
                               (d.addition ? termOrigin + "\n" + OperationOrigin("sum + term", *d.addition) : termOrigin) +
                                   "\n" + ExactTermLine(d.n, d.exactTerm, d.termError),
                               run.separator);
  i.Notice = "The last run overflowed in " + PassText(row) + " at the store of " + operation + ", too large for " +
             PrecisionName(run) + ", so it showed no results; the table lists its passes, the overflowing one last.";
  i.Steps = Passes(run, row);
  i.Picture = TermsAndErrors(run, row);
  return i;
}

Inspection InspectResult(const Quindle2Run& run, Quindle2Control control, std::string_view text) {
  const auto index = static_cast<std::size_t>(control);
  // Tested ahead of the other two cases because an overflowed run also has empty shown texts, yet
  // has a pass worth explaining. A run that failed on its inputs has an untouched record and falls
  // through to the next test.
  if (run.record.overflow) return InspectOverflow(run);
  if (!run.failure.empty())
    return NothingToShow("the last run showed no " + std::string(NameOf(control)) + ", because " + run.failure + ".");
  // Results are formed in order until one fails. With a Sum of 0, N, Sum and exp(x) can be
  // inspected, while 1/Sum and exp(-x) end here.
  if (run.shown[index].empty()) return NothingToShow("the last run stopped before it showed " + std::string(NameOf(control)) + ".");
  const ResultOrigin o = OriginOf(run, control);
  std::string shown = run.shown[index] + ": " + std::string(NameOf(control)) + ", " + PrecisionName(run);
  // Only N and Sum belong to a pass; the other results are labelled as extended, whatever
  // precision the run used.
  shown += o.pass ? ", " + PassText(*o.pass) : " run, in extended";
  Inspection i = InspectNumber(run.results[index], o.format, shown, o.origin, run.separator);
  i.Steps = Passes(run, o.pass);
  i.Picture = TermsAndErrors(run, o.pass);
  i.Condition = Condition(run);
  i.Rounding = ResultRounding(run, control);
  // The inspected number stays the one the run showed; a field that now reads differently is only
  // marked as typed over.
  if (text != run.shown[index]) MarkTypedOver(i, text, run.shown[index]);
  return i;
}

Inspection InspectInput(const std::optional<Quindle2Run>& run, Quindle2Control control, std::string_view text,
                        char32_t separator) {
  const bool isX = control == Quindle2Control::kX;
  const std::string name(NameOf(control));
  if (run) {
    // After a run the input is explained as that run read it, even if the field has changed since.
    // Both inputs are read before either is judged, so a good eps can be inspected although x was
    // no number.
    const std::optional<ReadingRecord>& reading = isX ? run->readX : run->readEps;
    const std::string& typed = isX ? run->typedX : run->typedEps;
    if (!reading) return NothingToShow("the last run could not read " + name + ": \"" + typed + "\" is not a number.");
    Inspection i = InspectNumber(reading->stored.value, run->precision,
                                 typed + ": " + name + " as read for the last run, " + PrecisionName(*run),
                                 ReadingOrigin(*reading), run->separator);
    // For a run that stopped at its inputs the table has no rows and the condition is empty,
    // because the record has no passes.
    i.Steps = Passes(*run, std::nullopt);
    i.Picture = TermsAndErrors(*run, std::nullopt);
    i.Condition = Condition(*run);
    if (text != typed) MarkTypedOver(i, text, typed);
    return i;
  }
  // Without a run neither button has chosen a precision, so the text is read for both and the
  // origin tells how each would store it.
  const std::optional<ReadingRecord> single = RecordReading(text, separator, NumberFormat::kSingle);
  const std::optional<ReadingRecord> dbl = RecordReading(text, separator, NumberFormat::kDouble);
  if (!single || !dbl) return NothingToShow("\"" + std::string(text) + "\" is not a number.");
  std::string origin = "No run yet: " + name + " as it would be read now.\n" + ReadingOrigin(*single);
  origin += "\nstored in double: " + dbl->stored.exact + ", " + DirectionText(dbl->stored);
  // Shows the value as read, in extended, before the rounding to either precision.
  return InspectNumber(single->read.value, NumberFormat::kExtended, std::string(text) + ": " + name + ", as read now",
                       origin, separator);
}

}  // namespace

Quindle2Run RecordQuindle2Run(NumberFormat precision, std::string_view x, std::string_view eps, char32_t separator) {
  Quindle2Run run;
  run.precision = precision;
  run.separator = separator;
  run.typedX = x;
  run.typedEps = eps;
  // Both readings are kept before the checks start, since InspectInput uses each of them on its
  // own.
  run.readX = RecordReading(x, separator, precision);
  run.readEps = RecordReading(eps, separator, precision);
  // x is checked before eps, so when both are bad the failure names x. Pointers are used so that
  // the list does not copy the readings.
  for (const auto& [reading, name] : {std::pair{&run.readX, "x"}, std::pair{&run.readEps, "eps"}}) {
    if (!*reading) run.failure = std::string(name) + " is not a number";
    else if ((*reading)->stored.overflow) run.failure = std::string(name) + " overflows " + PrecisionName(run);
    if (!run.failure.empty()) return run;
  }
  run.record = RecordExpSeries(precision, run.readX->stored.value, run.readEps->stored.value);
  // The error split and the rows are made for an overflowed run as well, because its completed
  // passes are still listed and drawn.
  run.decomposition = DecomposeError(run.record, separator);
  run.passRows = PassRows(run.record, separator);
  // Condition, cure, results and shown texts stay at their defaults after an overflow.
  if (run.record.overflow) return run;
  run.condition = ConditionOf(run.record, separator);
  // ConditionOf makes the same run at -x but returns only texts; the picture needs the passes, so
  // they are recorded here.
  run.cure = RecordExpSeries(precision, -run.record.x, run.record.eps);
  const ExpSeriesResult result(run.record.x, run.record.N, run.record.Sum);
  // The same order as the controls N to exp(-x), because InspectResult uses the control's number
  // as index into results and shown.
  Extended (ExpSeriesResult::*const values[])() const = {&ExpSeriesResult::N, &ExpSeriesResult::Sum, &ExpSeriesResult::E,
                                                         &ExpSeriesResult::SumI, &ExpSeriesResult::EI};
  try {  // the window shows each result before it forms the next
    for (std::size_t k = 0; k < 5; ++k) {
      run.results[k] = (result.*values[k])();
      // Set only once the value exists, so an exception leaves this text and all the later ones
      // empty, which InspectResult reads as not shown.
      run.shown[k] = ValueText(run.results[k], separator);
    }
  } catch (const EMathError&) {
  }
  return run;
}

Inspection InspectQuindle2(const std::optional<Quindle2Run>& run, Quindle2Control control, std::string_view text,
                           char32_t separator) {
  // The inputs come first because they can be explained without a run; a result cannot.
  if (control == Quindle2Control::kX || control == Quindle2Control::kEps) return InspectInput(run, control, text, separator);
  if (!run) return NothingToInspectYet("Run Single");
  return InspectResult(*run, control, text);
}

Inspection InspectQuindle2Step(const Quindle2Run& run, std::size_t row) {
  // The overflowing pass has a row but no entry in passes, so it has to be caught before the range
  // check, which would refuse it.
  if (run.record.overflow && row == run.record.passes.size()) return InspectOverflow(run);
  if (row >= run.record.passes.size()) return NothingToShow("the run has no such pass.");
  const ExpSeriesPassDetail p = DescribePass(run.record, row, run.separator);
  const std::string shown = ValueText(run.record.passes[row].sum, run.separator) + ": the sum after " + PassText(row) +
                            ", " + PrecisionName(run);
  // Follows the pass in the order it was computed: product, quotient, addition, and then the
  // errors these left.
  const std::string origin =
      TermOrigin(run, run.record.passes[row].termBefore, p.product, p.n, p.quotient) + "\n" +
      OperationOrigin("sum + term", p.addition) + "\nThe addition's rounding error (stored minus exact): " +
      p.additionError + "\n" + ExactTermLine(p.n, p.exactTerm, p.termError);
  Inspection i = InspectNumber(run.record.passes[row].sum, run.precision, shown, origin, run.separator);
  i.Steps = Passes(run, row);
  i.Picture = TermsAndErrors(run, row);
  i.Condition = Condition(run);
  const ExpSeriesRecord::Pass& pass = run.record.passes[row];
  // Draws the addition because the number inspected in a row is the sum after that pass.
  i.Rounding = RoundingPicture("sum + term", Operation::kAdd, pass.sumBefore, pass.term, run.precision);
  return i;
}

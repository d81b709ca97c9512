#include "quindle1_inspection.h"

#include <cmath>

#include "anatomy/exact_decimal.h"
#include "inspector/origin_text.h"
#include "numeric/value_text.h"

namespace {

const HarmonicBinade* BinadeOf(const HarmonicRecord& record, long n) {
  for (const HarmonicBinade& b : record.binades)
    if (n >= b.firstPass && n <= b.lastPass) return &b;
  return nullptr;
}

std::size_t LastSample(const Quindle1Run& run) { return run.record.samples.size() - 1; }

StepsTable RecordedPasses(const Quindle1Run& run, std::size_t selected) {
  StepsTable table;
  table.columns = {"n", "Stored sum", "True sum H(n)", "Stored minus H(n)", "Spacing"};
  for (const HarmonicSample& s : run.record.samples) {
    const HarmonicBinade* b = BinadeOf(run.record, s.n);
    table.rows.push_back({std::to_string(s.n), s.stored, s.trueSum, s.excess, b ? b->spacing : ""});
  }
  table.selected = selected;
  table.marked = LastSample(run);
  for (const HarmonicBinade& b : run.record.binades) {
    std::string line = "Sums in [2^" + std::to_string(b.exponent) + ", 2^" + std::to_string(b.exponent + 1) +
                       "), passes " + std::to_string(b.firstPass) + " to " + std::to_string(b.lastPass) +
                       ", spacing " + b.spacing;
    if (b.firstBelowSpacing != 0)
      line += ": from pass " + std::to_string(b.firstBelowSpacing) + " on each term adds a whole spacing";
    table.note.push_back(line);
  }
  table.note.push_back("The last pass (marked) adds " + run.record.lastTerm +
                       (run.record.lastAdditionTie ? ", half a spacing: a tie, broken to the even sum, which stays." : "."));
  return table;
}

// H(n) to the precision of a picture: ln n + gamma + 1/(2n) - 1/(12n^2).
double TrueSum(double n) { return std::log(n) + 0.57721566490153286 + 1 / (2 * n) - 1 / (12 * n * n); }

Plot StoredAndTrue(const Quindle1Run& run, std::size_t selected) {
  Plot plot;
  plot.title = "The stored sum and the true sum H(n), single";
  const double lastN = double(run.record.samples.back().n);
  plot.x = {"n", AxisScale::kLog2, 0, std::ceil(std::log2(lastN)), {}};
  for (int k = 0; k <= plot.x.to; k += 3) plot.x.ticks.push_back({double(k), "2^" + std::to_string(k)});
  plot.y = {"sum", AxisScale::kLinear, 0, 16, {}};
  for (int k = 0; k <= 16; k += 4) plot.y.ticks.push_back({double(k), std::to_string(k)});
  PlotSeries stored{"stored sum", SeriesStyle::kLine, {}}, exact{"true sum H(n)", SeriesStyle::kLine, {}};
  for (const HarmonicSample& s : run.record.samples) stored.points.push_back({std::log2(double(s.n)), double(s.value)});
  exact.points.push_back({0, 1});
  for (double k = 0.25; k <= plot.x.to; k += 0.25) exact.points.push_back({k, TrueSum(std::exp2(k))});
  plot.series = {stored, exact};
  for (const HarmonicBinade& b : run.record.binades) {
    plot.bands.push_back({std::log2(double(b.firstPass)), std::log2(double(b.lastPass)),
                          "[2^" + std::to_string(b.exponent) + ", 2^" + std::to_string(b.exponent + 1) + "): spacing " + b.spacing});
    if (b.firstBelowSpacing != 0)
      for (const HarmonicSample& s : run.record.samples)
        if (s.n == b.firstBelowSpacing)
          plot.markers.push_back({{std::log2(double(s.n)), double(s.value)}, "each term adds a whole spacing from here", false});
  }
  const HarmonicSample& last = run.record.samples.back();
  plot.markers.push_back({{std::log2(double(last.n)), double(last.value)}, "the stall: n = " + std::to_string(last.n), false});
  const HarmonicSample& s = run.record.samples.at(selected);
  plot.markers.push_back({{std::log2(double(s.n)), double(s.value)}, "inspected: n = " + std::to_string(s.n), true});
  return plot;
}

std::string SumOrigin(const Quindle1Run& run) {
  const HarmonicResult& r = run.record.result;
  const Extended lastN = r.N - 1;
  const OperationRounding term = RoundingOf(Operation::kDivide, 1, lastN, NumberFormat::kSingle, run.separator);
  const OperationRounding sum = RoundingOf(Operation::kAdd, r.Sum, term.stored->value, NumberFormat::kSingle, run.separator);
  const HarmonicSample& last = run.record.samples.back();
  // Where the sum ended up first, then the last pass's roundings that kept it there.
  return "The true sum H(" + std::to_string(last.n) + ") = " + last.trueSum + "; the stored sum lies " + last.excess +
         " from it.\nThe sum did not change in the last pass, so the loop ended:\n" +
         OperationOrigin("term = 1 / n, n = " + ValueText(lastN, run.separator), term) + "\n" +
         OperationOrigin("sum + term", sum);
}

}  // namespace

Quindle1Run RecordQuindle1Run(char32_t separator) {
  Quindle1Run run;
  run.separator = separator;
  run.record = RecordHarmonicStall(separator);
  run.shownN = ValueText(run.record.result.N, separator);
  run.shownSum = ValueText(run.record.result.Sum, separator);
  return run;
}

Inspection InspectQuindle1(const std::optional<Quindle1Run>& run, Quindle1Control control, std::string_view text) {
  if (!run) return NothingToInspectYet("Run Single");
  const bool isN = control == Quindle1Control::kN;
  const std::string& shown = isN ? run->shownN : run->shownSum;
  const long lastPass = run->record.samples.back().n;
  Inspection i;
  if (isN) {
    i = InspectNumber(run->record.result.N, NumberFormat::kSingle, shown + ": N, single, after pass " + std::to_string(lastPass),
                      "The counter after the last pass: n + 1 = " + std::to_string(lastPass) + " + 1, exact in single.",
                      run->separator);
  } else {
    i = InspectNumber(run->record.result.Sum, NumberFormat::kSingle, shown + ": Sum, single, pass " + std::to_string(lastPass),
                      SumOrigin(*run), run->separator);
  }
  i.Steps = RecordedPasses(*run, LastSample(*run));
  i.Picture = StoredAndTrue(*run, LastSample(*run));
  if (text != shown) MarkTypedOver(i, text, shown);
  return i;
}

Inspection InspectQuindle1Step(const Quindle1Run& run, std::size_t row) {
  if (row >= run.record.samples.size()) return NothingToShow("the run recorded no such pass.");
  const HarmonicSample& s = run.record.samples[row];
  std::string origin = "The stored sum after pass " + std::to_string(s.n) + ".\nThe true sum H(" + std::to_string(s.n) +
                       ") = " + s.trueSum + "; the stored sum lies " + s.excess + " from it.";
  if (const HarmonicBinade* b = BinadeOf(run.record, s.n)) origin += "\nSpacing of singles here: " + b->spacing + ".";
  Inspection i = InspectNumber(s.value, NumberFormat::kSingle,
                               ValueText(s.value, run.separator) + ": the sum after pass " + std::to_string(s.n) + ", single",
                               origin, run.separator);
  i.Steps = RecordedPasses(run, row);
  i.Picture = StoredAndTrue(run, row);
  return i;
}

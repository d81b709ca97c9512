#include "zelvar_inspection.h"

#include <string>

#include "anatomy/number_anatomy.h"
#include "anatomy/operation_rounding.h"
#include "inspector/origin_text.h"
#include "numeric/value_text.h"

namespace {

// Only a run that listed values has rows, and only a run with a method lists any.
NumberFormat FormatOf(const ZelvarRun& run) { return FormatOf(*run.method); }

bool InExtended(const ZelvarRun& run) { return run.method == EpsilonMethod::kExtended; }

// The rows are e = 1, 1/2, ... : every listed value and the one whose test ended the loop.
std::size_t RowCount(const ZelvarRun& run) {
  return run.record.listed.empty() ? 0 : run.record.listed.size() + 1;
}

Extended RowValue(const ZelvarRun& run, std::size_t row) {
  const std::vector<Extended>& listed = run.record.listed;
  return row < listed.size() ? listed[row] : listed.back() / 2;
}

// Single and double halve, then test; extended tests, then lists: the test of row r.
const HalvingTest* TestOf(const ZelvarRun& run, std::size_t row) {
  if (InExtended(run)) return &run.record.tests.at(row);
  return row == 0 ? nullptr : &run.record.tests.at(row - 1);
}

std::string Shown(const ZelvarRun& run, std::size_t row) {
  const std::string text = ValueText(RowValue(run, row), run.separator);
  const std::string format(NameOf(FormatOf(run)));
  if (row < run.record.listed.size()) return text + ": line " + std::to_string(row + 1) + ", " + format;
  return text + ": tested after line " + std::to_string(row) + ", not listed, " + format;
}

std::string TestText(const ZelvarRun& run, const HalvingTest& t) {
  std::string text = "Then 1 + e = " + t.sumExact + " exactly; ";
  text += InExtended(run) ? "in extended, not stored: " : "stored in " + std::string(NameOf(t.sum.format)) + ": ";
  text += t.sum.exact + ", " + DirectionText(t.sum);
  text += t.goesOn ? ": greater than 1, the loop goes on." : ": not greater than 1, the loop ends.";
  return text;
}

std::string Origin(const ZelvarRun& run, std::size_t row) {
  std::string origin;
  if (row == 0) {
    origin = "e = 1, where the run starts.";
  } else {
    const std::optional<NumberFormat> store = StoredFormatOf(*run.method);
    const OperationRounding r = RoundingOf(Operation::kDivide, RowValue(run, row - 1), 2, store, run.separator);
    origin = "e = e / 2 = " + r.exact.text + ", " + DirectionText(store ? *r.stored : r.extended) + ".";
  }
  origin += '\n';
  const HalvingTest* t = TestOf(run, row);
  origin += t ? TestText(run, *t) : "Not tested: the run halves before it tests.";
  return origin;
}

StepsTable Steps(const ZelvarRun& run, std::size_t selected) {
  StepsTable table;
  table.columns = {"Line", "e", "1 + e, exact", "1 + e as compared", "Rounding", "Greater than 1"};
  for (std::size_t row = 0; row < RowCount(run); ++row) {
    const HalvingTest* t = TestOf(run, row);
    const std::string line = row < run.record.listed.size() ? std::to_string(row + 1) : "not listed";
    const std::string e = t ? t->e : ValueText(RowValue(run, row), run.separator);
    if (t) table.rows.push_back({line, e, t->sumExact, t->sum.exact, DirectionText(t->sum), t->goesOn ? "yes" : "no"});
    else table.rows.push_back({line, e, "", "", "not tested", ""});
  }
  table.selected = selected;
  table.marked = RowCount(run) - 1;
  table.note = {"The last row's test ends the loop: 1 + e lies halfway between 1 and the next number up, "
                "and the tie is broken to the even neighbour, 1.",
                kDecimalsNote};
  return table;
}

double Ratio(Extended a, Extended b) { return static_cast<double>(a / b); }

// 1 + e as compared, its neighbours in the format, and 1 and the exact 1 + e where they fall
// near it; x in spacings above 1 + e.
Plot NearOne(const ZelvarRun& run, std::size_t row) {
  const NumberFormat format = FormatOf(run);
  const Extended e = RowValue(run, row);
  const HalvingTest* t = TestOf(run, row);
  const Extended v = t ? t->sum.value : 1 + e;  // only single's and double's 1 + 1 is untested: 2, exact
  const int p = LimitsOf(format).precision;
  const Extended gap = v >= 2 ? MakeExtended(1, 2 - p) : MakeExtended(1, 1 - p);
  const double below = v == 1 || v == 2 ? -0.5 : -1;
  const std::string name(NameOf(format));

  Plot plot;
  plot.title = "Numbers near 1 + e in " + name;
  plot.x = {"distance from 1 + e, in spacings above it", AxisScale::kLinear, -2.5, 2.5, {}};
  for (int k = -2; k <= 2; ++k) plot.x.ticks.push_back({static_cast<double>(k), std::to_string(k)});
  plot.y = {"", AxisScale::kLinear, -1, 1, {}};
  PlotSeries values{"the " + name + " numbers", SeriesStyle::kPoints, {}};
  for (double x = below; x >= -2; x += below) values.points.push_back({x, 0});
  for (int k = 0; k <= 2; ++k) values.points.push_back({static_cast<double>(k), 0});
  plot.series.push_back(values);

  const NumberAnatomy a = AnatomyOf(v, format, run.separator);
  plot.markers.push_back({{0, 0}, "1 + e = " + a.exact, true});
  plot.markers.push_back({{below, 0}, "below: " + a.below, false});
  plot.markers.push_back({{1, 0}, "above: " + a.above, false});
  const double one = Ratio(1 - v, gap);
  if (one >= -2.5 && one < below) plot.markers.push_back({{one, 0}, "1", false});
  const double exact = Ratio(e - (v - 1), gap);
  if (t && exact != 0) plot.markers.push_back({{exact, 0}, "1 + e exactly = " + t->sumExact, true});
  // Where the next test's sum falls: on the last listed line, halfway, the tie that ends the loop.
  if (row + 1 < RowCount(run)) {
    if (const HalvingTest* next = TestOf(run, row + 1)) {
      const double at = Ratio(e / 2 - (v - 1), gap);
      if (at >= -2.5 && at <= 2.5) plot.markers.push_back({{at, 0}, "next test: 1 + e/2 = " + next->sumExact, false});
    }
  }
  return plot;
}

}  // namespace

ZelvarRun RecordZelvarRun(std::optional<EpsilonMethod> method, char32_t separator) {
  ZelvarRun run{method, separator, {}};
  if (method) run.record = RecordHalving(*method, separator);
  return run;
}

Inspection InspectZelvarStep(const ZelvarRun& run, std::size_t row) {
  if (row >= RowCount(run)) return NothingToShow("the run has no such step.");
  Inspection i = InspectNumber(RowValue(run, row), FormatOf(run), Shown(run, row), Origin(run, row),
                               run.separator);
  i.Steps = Steps(run, row);
  i.Picture = NearOne(run, row);
  return i;
}

Inspection InspectZelvarLine(const std::optional<ZelvarRun>& run, std::size_t line, std::string_view lineText) {
  if (!run) return NothingToInspectYet("Run");
  if (line >= run->record.listed.size()) return NothingToShow("the run listed no number on this line.");
  Inspection i = InspectZelvarStep(*run, line);
  const std::string runText = ValueText(run->record.listed[line], run->separator);
  if (lineText != runText) MarkTypedOver(i, lineText, runText);
  return i;
}

#include "zelvar_inspection.h"

#include <string>

#include "anatomy/number_anatomy.h"
#include "anatomy/operation_rounding.h"
#include "inspector/origin_text.h"
#include "inspector/rounding_picture.h"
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
  text += t.sum.exact + ", " + RoundingText(t.sum, t.error);
  if (t.sum.direction != RoundingDirection::kExact)
    text += " (ulp and u of " + std::string(NameOf(t.sum.format)) + ", u = 2^-" +
            std::to_string(LimitsOf(t.sum.format).precision) + ")";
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
  table.columns = {"Line", "e", "1 + e, exact", "1 + e as compared", "Rounding", "Error (ulp)", "\u03b4/u",
                   "1 + e > 1"};
  for (std::size_t row = 0; row < RowCount(run); ++row) {
    const HalvingTest* t = TestOf(run, row);
    const std::string line = row < run.record.listed.size() ? std::to_string(row + 1) : "not listed";
    const std::string e = t ? t->e : ValueText(RowValue(run, row), run.separator);
    if (t)
      table.rows.push_back({line, e, t->sumExact, t->sum.exact, ShortDirectionText(t->sum), t->error.ulps,
                            t->error.deltaOverU, t->goesOn ? "yes" : "no"});
    else table.rows.push_back({line, e, "", "", "not tested", "", "", ""});
  }
  table.selected = selected;
  table.marked = RowCount(run) - 1;
  // Epsilon against the unit roundoff: the two numbers a course names side by side.
  const NumberFormat format = FormatOf(run);
  const int p = LimitsOf(format).precision;
  table.note = {"The last row's test ends the loop: 1 + e lies halfway between 1 and the next number up, "
                "and the tie is broken to the even neighbour, 1.",
                "The last line is the machine epsilon, \u03b5 = 2^-" + std::to_string(p - 1) +
                    ", the gap between 1 and the next " + std::string(NameOf(format)) +
                    " number up. The unit roundoff u = \u03b5/2 = 2^-" + std::to_string(p) +
                    " bounds every rounding to nearest, relatively: the loop stops at \u03b5, not at u, "
                    "because 1 + u is that tie, which rounds back to 1.",
                kDecimalsNote};
  return table;
}

// The number line just around 1, in steps of the format's spacing at 1: 1, the next number
// up, the midpoint between them, and where this row's exact 1 + e falls. The midpoint's and
// the next number's digits are those of the run's own last two tests (the tie, and the
// last sum greater than 1).
Plot NearOne(const ZelvarRun& run, std::size_t row) {
  const NumberFormat format = FormatOf(run);
  const std::string name(NameOf(format));
  const int p = LimitsOf(format).precision;
  const Extended spacing = MakeExtended(1, 1 - p);
  const std::size_t tieRow = RowCount(run) - 1;
  const double steps = static_cast<double>(RowValue(run, row) / spacing);
  const std::string step = "2^" + std::to_string(1 - p);

  Plot plot;
  plot.title = "Numbers near 1 in " + name;
  plot.x = {"distance above 1, in steps of " + step, AxisScale::kLinear, -1.25, 2.75, {}};
  for (int k = -1; k <= 2; ++k) plot.x.ticks.push_back({double(k), std::to_string(k)});
  PlotPanel line;
  line.y = {"", AxisScale::kLinear, 0, 1, {}};
  line.series.push_back({name + " numbers", SeriesStyle::kPoints, {{-1, 0}, {-0.5, 0}, {0, 0}, {1, 0}, {2, 0}}});

  // 1 + e first: the point of the picture takes the nearest place for its name.
  const HalvingTest* t = TestOf(run, row);
  const bool shown = steps <= 2;
  std::string key = t ? t->sumExact : "2";
  if (!t) key += ", not tested";
  else if (t->sum.direction != RoundingDirection::kExact) key += ", compared as " + t->sum.exact + " (" + DirectionText(t->sum) + ")";
  line.markers.push_back({{steps, 0}, "1 + e", key, true, shown ? MarkerShape::kDot : MarkerShape::kBeyond});
  if (const HalvingTest* tie = TestOf(run, tieRow))
    line.markers.push_back({{0.5, 0}, "midpoint", tie->sumExact, false, MarkerShape::kRule});
  if (const HalvingTest* last = TestOf(run, tieRow - 1))
    line.markers.push_back({{1, 0}, "next up", last->sumExact, false});
  line.markers.push_back({{0, 0}, "1", "", false});
  if (t && shown && t->sum.direction != RoundingDirection::kExact)  // the rounding, from the exact sum to the compared
    line.arrows.push_back({{steps, 0}, {static_cast<double>((t->sum.value - 1) / spacing), 0}});
  plot.panels.push_back(line);

  const std::string a = format == NumberFormat::kExtended ? "an " : "a ";
  if (!t) plot.caption = "The run halves before it tests 1 + 1 = 2.";
  else if (!t->goesOn) plot.caption = "1 + e is on the midpoint: a tie, rounds to 1.";
  else if (shown) plot.caption = "1 + e is exact: " + a + name + " number above 1.";
  else plot.caption = "1 + e is exact, far to the right of 1.";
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
  // The rounding the row is about: its test's 1 + e (the halving is exact).
  if (TestOf(run, row))
    i.Rounding = RoundingPicture("1 + e", Operation::kAdd, 1, RowValue(run, row), StoredFormatOf(*run.method));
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

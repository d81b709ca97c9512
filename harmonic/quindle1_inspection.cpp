/*
 * Turns one recorded run into what the inspector shows for N, for Sum and for a chosen pass.
 * RecordQuindle1Run makes the run and the five summations once; the inspections then build their
 * tables, pictures and notes from that record without summing again. A pass is addressed by its
 * index in record.samples, which is sorted by n: the same index is the table row and the selected
 * point of the plot, and the last one is the stall.
 */
#include "quindle1_inspection.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "anatomy/exact_decimal.h"
#include "inspector/origin_text.h"
#include "inspector/rounding_picture.h"
#include "quindle1_cures_table.h"
#include "numeric/value_text.h"

namespace {

// Binades follow each other without gaps, so a pass of the run lies in exactly one of them. Any
// other n gives null, which callers test before they read the spacing. The pointer leads into the
// record and lasts no longer than it.
const HarmonicBinade* BinadeOf(const HarmonicRecord& record, long n) {
  for (const HarmonicBinade& b : record.binades)
    if (n >= b.firstPass && n <= b.lastPass) return &b;
  return nullptr;
}

// Needs at least one sample, or the subtraction would wrap; a finished run has one, since its loop
// body runs before the test.
std::size_t LastSample(const Quindle1Run& run) { return run.record.samples.size() - 1; }

// Rows keep the order of the samples, so a row number is the index that InspectQuindle1Step takes.
// The selected row varies with the caller, while the stall stays marked.
StepsTable RecordedPasses(const Quindle1Run& run, std::size_t selected) {
  StepsTable table;
  // The pass's addition rounded: in ulp and u of single.
  table.columns = {"n", "Stored sum", "True sum H(n)", "Stored minus H(n)", "Spacing", "Error (ulp)", "\u03b4/u"};
  for (const HarmonicSample& s : run.record.samples) {
    const HarmonicBinade* b = BinadeOf(run.record, s.n);
    table.rows.push_back(
        {std::to_string(s.n), s.stored, RoundedText(s.trueSum), RoundedText(s.excess), b ? b->spacing : "",
         s.addition.ulps, s.addition.deltaOverU});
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
  for (const std::string& line : CuresNote(run.cures)) table.note.push_back(line);
  table.note.push_back(kDecimalsNote);
  return table;
}

// H(n) to the precision of a picture: summed where n is small, else ln n + gamma + 1/(2n)
// - 1/(12n^2) + 1/(120n^4).
double TrueSum(double n) {
  // Adding from the smallest term up keeps the rounding loss low. From n = 64 on the first term
  // left out of the expansion, 1/(252n^6), is at most about 6E-14, far below what a plot can show.
  if (n < 64) {
    double h = 0;
    for (double k = n; k >= 1; --k) h += 1 / k;
    return h;
  }
  return std::log(n) + 0.57721566490153286 + 1 / (2 * n) - 1 / (12 * n * n) + 1 / (120 * n * n * n * n);
}

// The stored sum at n: at the recorded passes as recorded, and between the first pass of a
// binade whose terms add a whole spacing and that binade's end, one spacing more each pass.
std::vector<PlotPoint> StoredSums(const HarmonicRecord& record) {
  std::vector<PlotPoint> points;
  for (std::size_t k = 0; k < record.samples.size(); ++k) {
    const HarmonicSample& s = record.samples[k];
    points.push_back({double(s.n), double(s.value)});
    // The last sample has no gap after it to fill.
    if (k + 1 == record.samples.size()) break;
    const long next = record.samples[k + 1].n;
    // A gap is filled only if both its ends lie in the stretch where each pass adds one spacing,
    // since only there is the sum linear in n. In this run that is the gap from pass 1048577 to
    // 2097152.
    for (const HarmonicBinade& b : record.binades)
      if (b.firstBelowSpacing != 0 && s.n >= b.firstBelowSpacing && next <= b.lastPass) {
        // From firstAtMostHalf on a term no longer lifts the sum, so the filled points stop before
        // that pass.
        const long last = b.firstAtMostHalf != 0 ? std::min(next, b.firstAtMostHalf) : next;
        const double spacing = std::ldexp(1.0, b.exponent - 23);
        // Steps by sixteenths of the gap in log n. Between 1048577 and 2097152, f = 1/2 gives n =
        // 1482911, whose sum lies 434334 spacings of 2^-20, about 0.414, above the first.
        for (double f = 1.0 / 16; f < 1; f += 1.0 / 16) {
          const long n = std::lround(double(s.n) * std::pow(double(last) / double(s.n), f));  // evenly on the log axis
          // In a short gap rounding can land on an end, which is a sample already or comes next,
          // so only passes strictly between are added.
          if (n > s.n && n < last) points.push_back({double(n), double(s.value) + double(n - s.n) * spacing});
        }
      }
  }
  return points;
}

// Exponent 3 gives "[8, 16)". The shift needs an exponent of at least 0, which holds because the
// sum starts at 1 and does not fall.
std::string BinadeText(int exponent) {
  return "[" + std::to_string(1L << exponent) + ", " + std::to_string(1L << (exponent + 1)) + ")";
}

// The stored sum beside H(n) against n, and below it their difference on its own axis,
// where the terms that each add a whole spacing stand out.
Plot StoredAndTrue(const Quindle1Run& run, std::size_t selected) {
  Plot plot;
  plot.title = "The stored sum and H(n), single";
  const double lastN = double(run.record.samples.back().n);
  // Positions on this axis are logarithms already, so every x below goes through log2 first;
  // 2097152 passes end it at 21.
  plot.x = {"n (passes)", AxisScale::kLog2, 0, std::ceil(std::log2(lastN)), {}};
  for (int k = 0; k <= plot.x.to; ++k) plot.x.ticks.push_back({double(k), "2^" + std::to_string(k)});

  const std::vector<PlotPoint> sums = StoredSums(run.record);
  PlotPanel top, bottom;
  // The fixed range fits because the run stalls between 8 and 16.
  top.y = {"sum", AxisScale::kLinear, 0, 16, {}};
  for (int k = 0; k <= 16; k += 4) top.y.ticks.push_back({double(k), std::to_string(k)});
  PlotSeries stored{"stored sum", SeriesStyle::kLine, {}}, exact{"true sum H(n)", SeriesStyle::kLine, {}};
  PlotSeries excess{"", SeriesStyle::kLine, {}};
  // Starting both at 0 keeps the zero line within the lower panel even when the differences all
  // have one sign.
  double high = 0, low = 0;
  for (const PlotPoint& s : sums) {
    stored.points.push_back({std::log2(s.x), s.y});
    const double difference = s.y - TrueSum(s.x);
    excess.points.push_back({std::log2(s.x), difference});
    high = std::max(high, difference);
    low = std::min(low, difference);
  }
  // Four points per doubling, each at a whole n: k = 10.25 gives 1217.7, so H(1218) is drawn
  // there.
  for (double k = 0; k <= plot.x.to; k += 0.25) exact.points.push_back({k, TrueSum(std::round(std::exp2(k)))});
  top.series = {stored, exact};
  bottom.series = {excess};
  // Ticks at a round step that gives three to six of them.
  double step = std::pow(10.0, std::floor(std::log10(std::max(high - low, 1e-9))));
  while ((high - low) / step > 6) step *= 2;
  while ((high - low) / step < 2) step /= 2;
  // The ends move out to whole steps. With low = -0.01 and high = 0.27 the step is 0.1, and the
  // axis runs from -0.1 to 0.3 with five ticks.
  bottom.y = {"stored minus H(n)", AxisScale::kLinear, std::floor(low / step) * step, std::ceil(high / step) * step, {}};
  // Repeated adding drifts a little, and the half step of slack keeps the last tick from being
  // lost to it.
  for (double v = bottom.y.from; v <= bottom.y.to + step / 2; v += step) {
    char text[32];
    // The same drift can leave the middle tick a tiny fraction off zero, which would print as a
    // long exponent instead of 0.
    std::snprintf(text, sizeof text, "%g", std::fabs(v) < step / 2 ? 0.0 : v);
    bottom.y.ticks.push_back({v, text});
  }

  for (const HarmonicBinade& b : run.record.binades) {
    // A band ends at lastPass + 1, where the next one starts, so that they adjoin: passes 1 to 3
    // fill the axis from 0 to 2.
    plot.bands.push_back({std::log2(double(b.firstPass)), std::log2(double(b.lastPass) + 1), BinadeText(b.exponent)});
    if (b.firstBelowSpacing != 0)
      for (const HarmonicSample& s : run.record.samples)
        if (s.n == b.firstBelowSpacing)
          bottom.markers.push_back({{std::log2(double(s.n)), double(s.value) - TrueSum(double(s.n))},
                                    "from pass " + std::to_string(s.n), "", false});
  }
  plot.bandsName = "binades of the sum";
  const HarmonicSample& last = run.record.samples.back();
  const HarmonicSample& s = run.record.samples.at(selected);
  // Both references lead into the same vector, so equal addresses mean that the selected pass is
  // the stall. Exactly one marker then carries a true flag: the stall's own, or else the one added
  // to the upper panel.
  const bool stall = &s == &last;
  bottom.markers.push_back({{std::log2(double(last.n)), double(last.value) - TrueSum(double(last.n))},
                            "the stall",
                            "pass " + std::to_string(last.n) + ", sum - H(n) = " + last.excess, stall});
  if (!stall)
    top.markers.push_back({{std::log2(double(s.n)), double(s.value)}, "pass " + std::to_string(s.n), "", true});
  plot.panels = {top, bottom};
  // Zero here means that no term of the last binade fell below its spacing, and the caption then
  // makes no claim about whole spacings.
  const long from = run.record.binades.back().firstBelowSpacing;
  plot.caption = from != 0 ? "From pass " + std::to_string(from) + " terms add a whole spacing."
                           : "The stored sum stays with H(n) until it stalls.";
  return plot;
}

// The addition of the pass that formed a recorded sum: sum + term, the term 1/n stored.
Plot AdditionRounding(const HarmonicSample& s) {
  // Divides again from n, because a sample keeps the sum before its pass but not the term. Only
  // the value is read, so the separator does not matter.
  const Extended term =
      RoundingOf(Operation::kDivide, 1, static_cast<Extended>(s.n), NumberFormat::kSingle, U'.').stored->value;
  return RoundingPicture("sum + term", Operation::kAdd, s.before, term, NumberFormat::kSingle);
}

std::string SumOrigin(const Quindle1Run& run) {
  const HarmonicResult& r = run.record.result;
  // The counter moved on once more after the last pass, so the term that was lost belongs to
  // 2097153 - 1 = 2097152.
  const Extended lastN = r.N - 1;
  const OperationRounding term = RoundingOf(Operation::kDivide, 1, lastN, NumberFormat::kSingle, run.separator);
  // The final Sum can stand for the sum before the last pass, because the loop ends only when that
  // pass leaves it unchanged.
  const OperationRounding sum = RoundingOf(Operation::kAdd, r.Sum, term.stored->value, NumberFormat::kSingle, run.separator);
  const HarmonicSample& last = run.record.samples.back();
  // Where the sum ended up first, then the last pass's roundings that kept it there.
  return "The true sum H(" + std::to_string(last.n) + ") " + RoundedText(last.trueSum) + "; the stored sum minus it " +
         RoundedText(last.excess) + ".\nThe sum did not change in the last pass, so the loop ended:\n" +
         OperationOrigin("term = 1 / n, n = " + ValueText(lastN, run.separator), term) + "\n" +
         OperationOrigin("sum + term", sum);
}

}  // namespace

Quindle1Run RecordQuindle1Run(char32_t separator) {
  Quindle1Run run;
  run.separator = separator;
  run.record = RecordHarmonicStall(separator);
  // These texts are kept so that an inspection can later tell whether the control still holds what
  // the run gave.
  run.shownN = ValueText(run.record.result.N, separator);
  run.shownSum = ValueText(run.record.result.Sum, separator);
  // Passes count from 1, so the last sample's n is also the number of terms to sum again.
  run.cures = SumTheTerms(run.record.samples.back().n, separator);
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
  // InspectNumber's result replaces the whole Inspection, so the tables and pictures can be added
  // only after it.
  i.Steps = RecordedPasses(*run, LastSample(*run));
  i.Picture = StoredAndTrue(*run, LastSample(*run));
  i.Cures = CuresTable(run->cures, run->separator);
  // N gets no rounding picture, since its last step, n + 1, was exact.
  if (!isN) i.Rounding = AdditionRounding(run->record.samples.back());
  // The inspection still describes the run's number when the text differs; the mark tells the
  // reader that the two have parted.
  if (text != shown) MarkTypedOver(i, text, shown);
  return i;
}

Inspection InspectQuindle1Step(const Quindle1Run& run, std::size_t row) {
  // This test must precede the indexing below, which does not check; StoredAndTrue would throw on
  // the same row.
  if (row >= run.record.samples.size()) return NothingToShow("the run recorded no such pass.");
  const HarmonicSample& s = run.record.samples[row];
  std::string origin = "The stored sum after pass " + std::to_string(s.n) + ".\nThe true sum H(" + std::to_string(s.n) +
                       ") " + RoundedText(s.trueSum) + "; the stored sum minus it " + RoundedText(s.excess) + ".";
  if (const HarmonicBinade* b = BinadeOf(run.record, s.n)) origin += "\nSpacing of singles here: " + b->spacing + ".";
  Inspection i = InspectNumber(s.value, NumberFormat::kSingle,
                               ValueText(s.value, run.separator) + ": the sum after pass " + std::to_string(s.n) + ", single",
                               origin, run.separator);
  i.Steps = RecordedPasses(run, row);
  i.Picture = StoredAndTrue(run, row);
  i.Cures = CuresTable(run.cures, run.separator);
  // Unlike the inspection of Sum, this shows the addition of the chosen pass, so an earlier row
  // can show a term that did change the sum.
  i.Rounding = AdditionRounding(s);
  return i;
}

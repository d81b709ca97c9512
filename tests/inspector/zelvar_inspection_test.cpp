// Zelvar's listing inspected from the run's record: each precision's last line against the
// models, the halvings table and its last row's tie, and the notices.
#include <gtest/gtest.h>

#include "exact_rounding.h"
#include "inspection_model.h"
#include "numeric/value_text.h"
#include "zelvar_inspection.h"

namespace {

// Each row pairs a run's method with the format whose model must agree, and with the text and bit
// pattern expected word for word.
struct LastLineCase {
  EpsilonMethod method;
  NumberFormat format;
  std::string shown, hex, origin;
};

TEST(ZelvarInspection, LastLineInEachPrecision) {
  const LastLineCase cases[] = {
      {EpsilonMethod::kSingle, NumberFormat::kSingle, "1.19209289550781E-7: line 24, single", "0x34000000",
       ""},
      {EpsilonMethod::kDouble, NumberFormat::kDouble, "2.22044604925031E-16: line 53, double", "0x3CB0000000000000", ""},
      {EpsilonMethod::kExtended, NumberFormat::kExtended, "1.0842021724855E-19: line 64, extended", "0x3FC08000000000000000", ""},
  };
  for (const LastLineCase& c : cases) {
    const std::optional<ZelvarRun> run = RecordZelvarRun(c.method, U'.');
    const std::size_t line = run->record.listed.size() - 1;
    const Extended value = run->record.listed[line];
    // The text passed is the run's own, formatted with the same separator. Any difference from it
    // would bring up the typed-over notice, and the empty Notice below would fail.
    const Inspection i = InspectZelvarLine(run, line, ValueText(value, U'.'));
    ExpectFieldsAsModelled(i, value, c.format);
    EXPECT_EQ(i.Notice, "");
    EXPECT_EQ(i.Shown, c.shown);
    EXPECT_EQ(i.Hex, c.hex);
    EXPECT_EQ(i.Steps.selected, line);
    EXPECT_EQ(i.Steps.rows.size(), line + 2);  // and the unlisted value whose test ended the loop
    // The marked row is the unlisted one, directly after the selected line: row 24 of 0 to 24 in
    // single.
    EXPECT_EQ(i.Steps.marked, line + 1);
    // The precision p is 24, 53 or 64, and the last line is 2^(1 - p). For single that gives
    // 2^-23, with the unit roundoff 2^-24 in the note.
    const int p = LimitsOf(c.format).precision;
    EXPECT_EQ(i.Steps.note.at(1),
              "The last line is the machine epsilon, \u03b5 = 2^-" + std::to_string(p - 1) + ", the gap between 1 and "
              "the next " + std::string(NameOf(c.format)) + " number up. The unit roundoff u = \u03b5/2 = 2^-" +
              std::to_string(p) + " bounds every rounding to nearest, relatively: the loop stops at \u03b5, not at u, "
              "because 1 + u is that tie, which rounds back to 1.");
    EXPECT_EQ(value, MakeExtended(1, 1 - p)) << "the last line is epsilon";
    // Near 1: 1 + e is the next number up, one step above 1; the midpoint is the sum of
    // the test that ends the loop.
    const std::vector<PlotMarker>& m = i.Picture.panels.at(0).markers;
    // An assertion, since the markers are indexed right after it and a shorter list would be read
    // past its end.
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0].label, "1 + e");
    // The axis counts steps of the format above 1, so 1 itself is at 0 and epsilon, exactly one
    // step, puts the sum at 1.
    EXPECT_EQ(m[0].at.x, 1);
    EXPECT_EQ(m[1].label, "midpoint");
    EXPECT_EQ(m[1].key, run->record.tests.back().sumExact);
    EXPECT_EQ(m[2].label, "next up");
    EXPECT_EQ(m[2].key, m[0].key);
    EXPECT_EQ(i.Picture.caption, "1 + e is exact: " + std::string(c.format == NumberFormat::kExtended ? "an " : "a ") +
                                     std::string(NameOf(c.format)) + " number above 1.");
  }
}

TEST(ZelvarInspection, TheLastRowIsTheTieThatEndsTheLoop) {
  const ZelvarRun run = RecordZelvarRun(EpsilonMethod::kSingle, U'.');
  // Row r holds 2^-r, so row 24 is the value after the last listed one, 2^-23. A step can be
  // inspected there although the listing has no such line.
  const Inspection i = InspectZelvarStep(run, 24);
  ExpectFieldsAsModelled(i, MakeExtended(1, -24), NumberFormat::kSingle);
  EXPECT_EQ(i.Shown, "5.96046447753906E-8: tested after line 24, not listed, single");
  // The stored 1 is 2^-24 below the exact sum. With an ulp of 2^-23 that is -0.5 ulp exactly,
  // while the relative error is divided by 1 + 2^-24 and so only comes close to -1 u.
  EXPECT_EQ(i.Origin,
            "e = e / 2 = 5.9604644775390625E-8, exact.\n"
            "Then 1 + e = 1.000000059604644775390625 exactly; stored in single: 1, rounded down by 0.5 ulp, a tie broken "
            "to even, \u03b4 \u2248 -5.96E-8 \u2248 -1 u (ulp and u of single, u = 2^-24): not greater than 1, the loop "
            "ends.");
  EXPECT_EQ(i.Steps.rows[24],
            (std::vector<std::string>{"not listed", "5.9604644775390625E-8", "1.000000059604644775390625", "1",
                                      "down, tie to even", "-0.5", "\u2248-1", "no"}));
  // Near 1: the exact sum on the midpoint, compared as 1.
  const Plot& p = i.Picture;
  EXPECT_EQ(p.caption, "1 + e is on the midpoint: a tie, rounds to 1.");
  const std::vector<PlotMarker>& m = p.panels.at(0).markers;
  ASSERT_EQ(m.size(), 4u);
  // 2^-24 divided by the step 2^-23 is 0.5, the same place as the midpoint's marker checked next.
  EXPECT_EQ(m[0].at.x, 0.5);
  EXPECT_EQ(m[0].key, "1.000000059604644775390625, compared as 1 (rounded down, a tie broken to even)");
  EXPECT_EQ(m[1].at.x, 0.5);
  EXPECT_EQ(m[1].shape, MarkerShape::kRule);
  EXPECT_EQ(m[1].key, "1.000000059604644775390625");
  EXPECT_EQ(m[2].at.x, 1);
  EXPECT_EQ(m[2].key, "1.00000011920928955078125");
  // The last marker is at the axis's origin, which is 1, the number the tie goes to.
  EXPECT_EQ(m[3].at.x, 0);
  // Its rounding: 1 + 2^-24 half a unit above 1, on the midpoint; 1's neighbour below is
  // half as far as the one above.
  EXPECT_EQ(i.Rounding.title, "Rounding of 1 + e to single");
  EXPECT_EQ(i.Rounding.caption, "On the midpoint: a tie, to even.");
  const std::vector<PlotPoint>& numbers = i.Rounding.panels.at(0).series.at(0).points;
  // The points are in ascending order around 1, so the first is the neighbour below, 2^-24 away or
  // half a step, and the last the neighbour above, a whole step away.
  ASSERT_EQ(numbers.size(), 3u);
  EXPECT_EQ(numbers[0].x, -0.5);
  EXPECT_EQ(numbers[2].x, 1);
  const std::vector<PlotMarker>& r = i.Rounding.panels[0].markers;
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].at.x, 0.5);
  EXPECT_EQ(r[1].at.x, 0.5);
  // The first row's 1 + e, 2^23 steps above 1, beyond the picture's right end.
  EXPECT_EQ(InspectZelvarStep(run, 0).Picture.panels.at(0).markers[0].shape, MarkerShape::kBeyond);
}

// Each row's 1 + e = 1 + 2^-row as compared, its rounding measured: against GMP's rounding
// of the exact sum in each precision (exact but for the tie that ends the loop).
TEST(ZelvarInspection, EachRowsRoundingInUlpAndUnitRoundoff) {
  for (const EpsilonMethod method : {EpsilonMethod::kSingle, EpsilonMethod::kDouble, EpsilonMethod::kExtended}) {
    const ZelvarRun run = RecordZelvarRun(method, U'.');
    const NumberFormat format = FormatOf(method);
    SCOPED_TRACE(std::string(NameOf(format)));
    // Inspecting row 0 still gives the table of the whole run, which the loop below walks to its
    // end.
    const StepsTable steps = InspectZelvarStep(run, 0).Steps;
    EXPECT_EQ(steps.columns, (std::vector<std::string>{"Line", "e", "1 + e, exact", "1 + e as compared", "Rounding",
                                                      "Error (ulp)", "\u03b4/u", "1 + e > 1"}));
    int inexact = 0;
    // Row 0 is measured for extended only. Starting at 1 for the others can't change the count of
    // inexact rows, because its sum, 2, is exact in each format.
    for (std::size_t row = method == EpsilonMethod::kExtended ? 0 : 1; row < steps.rows.size(); ++row) {
      SCOPED_TRACE(row);
      // The cast has to come before the minus: row is unsigned, and negating it directly would
      // wrap to a huge exponent.
      const mpq_class exact = 1 + exact::TwoToThe(-long(row));
      // The result is dereferenced unchecked; the sums lie between 1 and 2, far from the limits of
      // each format.
      const mpq_class compared = *exact::RoundToFormat(exact, ModelFormat(format));
      ExpectMeasuresAsModelled(steps.rows[row][5], steps.rows[row][6], compared, exact, format);
      inexact += compared != exact;
    }
    // 1 + 2^-row needs row + 1 significant bits, so it fits up to row p - 1. Only the final row,
    // p, needs one bit too many.
    EXPECT_EQ(inexact, 1);
  }
}

TEST(ZelvarInspection, SelectingAnotherRowInspectsItsNumber) {
  // The decimal comma given to the run must come back in the inspected texts, as in "0,25" below.
  const ZelvarRun run = RecordZelvarRun(EpsilonMethod::kExtended, U',');
  const Inspection first = InspectZelvarStep(run, 0), third = InspectZelvarStep(run, 2);
  EXPECT_EQ(first.ExactValue, "1");
  EXPECT_EQ(first.Origin, "e = 1, where the run starts.\nThen 1 + e = 2 exactly; in extended, not stored: 2, exact: "
                          "greater than 1, the loop goes on.");
  EXPECT_EQ(third.ExactValue, "0,25");
  EXPECT_EQ(third.Shown, "0,25: line 3, extended");
  EXPECT_EQ(third.Steps.selected, 2u);
  // The extended run has 64 listed lines and the tie, rows 0 to 64, so 65 is the first row that
  // doesn't exist.
  EXPECT_EQ(InspectZelvarStep(run, 65).Notice, "Nothing to show: the run has no such step.");
}

TEST(ZelvarInspection, Notices) {
  EXPECT_EQ(InspectZelvarLine(std::nullopt, 0, "1").Notice, "Nothing to inspect yet: press \"Run\" first.");
  const std::optional<ZelvarRun> run = RecordZelvarRun(EpsilonMethod::kDouble, U'.');
  const Inspection typedOver = InspectZelvarLine(run, 3, "0.2");
  EXPECT_EQ(typedOver.Notice, "The text \"0.2\" no longer is the run's; the run showed \"0.125\", inspected below.");
  EXPECT_EQ(typedOver.ExactValue, "0.125");
  EXPECT_EQ(InspectZelvarLine(run, 53, "").Notice, "Nothing to show: the run listed no number on this line.");
  EXPECT_EQ(InspectZelvarLine(RecordZelvarRun(std::nullopt, U'.'), 0, "").Notice,
            "Nothing to show: the run listed no number on this line.");
}

}  // namespace

// Quindle1's N and Sum inspected from the recorded run: Sum against the models and the tie
// that ends the run, the recorded passes, the picture's binades, and the notices.
#include <gtest/gtest.h>

#include <cmath>

#include "harmonic_stall.h"
#include "exact_rounding.h"
#include "inspection_model.h"
#include "quindle1_inspection.h"

namespace {

const std::optional<Quindle1Run>& RecordedRun() {
  static const std::optional<Quindle1Run> run = RecordQuindle1Run(U'.');  // 2^21 passes: once
  return run;
}

TEST(Quindle1Inspection, SumAgainstTheModelAndTheTieThatEndsTheRun) {
  const Inspection i = InspectQuindle1(RecordedRun(), Quindle1Control::kSum, "15.4036827087402");
  // The expected value is taken from SumHarmonicToStall, not from the recorded run.
  ExpectFieldsAsModelled(i, SumHarmonicToStall().Sum, NumberFormat::kSingle);
  EXPECT_EQ(i.Shown, "15.4036827087402: Sum, single, pass 2097152");
  // The sum lies inside [8, 16), where singles are 2^(3 - 23) = 2^-20 apart, so both gaps are the
  // same.
  EXPECT_EQ(i.Spacing, "gap to the next number up: 9.5367431640625E-7; down: 9.5367431640625E-7");
  // At n = 2^21 the term 2^-21 is exactly half that spacing. The addition is a tie, goes to the
  // even neighbour, which is the old sum, and so changes nothing. Relative to the sum the error is
  // -2^-21 / 15.4037, which over u = 2^-24 is -8 / 15.4037, about -0.519.
  EXPECT_EQ(i.Origin,
            "The true sum H(2097152) \u224815.1333066950789445121246; the stored sum minus it "
            "\u22480.2703760136612898628754003.\n"
            "The sum did not change in the last pass, so the loop ended:\n"
            "term = 1 / n, n = 2097152 = 4.76837158203125E-7 exactly\n"
            "rounded to extended: 4.76837158203125E-7, exact\n"
            "stored in single: 4.76837158203125E-7, exact\n"
            "sum + term = 15.403683185577392578125 exactly\n"
            "rounded to extended: 15.403683185577392578125, exact\n"
            "stored in single: 15.403682708740234375, rounded down by 0.5 ulp, a tie broken to even, \u03b4 \u2248 -3.1E-8 "
            "\u2248 -0.519 u\n"
            "ulp and u of single, u = 2^-24");
  EXPECT_EQ(i.Steps.selected, i.Steps.rows.size() - 1);
  // The -0.5 stands without the sign for rounded because the tie makes it exact; the last cell is
  // a quotient with no short decimal.
  EXPECT_EQ(i.Steps.rows.back(),
            (std::vector<std::string>{"2097152", "15.403682708740234375", "\u224815.1333066950789445121246",
                                      "\u22480.2703760136612898628754003", "9.5367431640625E-7", "-0.5", "\u2248-0.519"}));
  EXPECT_EQ(i.Steps.note.back(),
            "Decimals are exact unless marked: \u2026 at the end where digits are cut, \u2248 in front where rounded.");
  // For n between 2^20 and 2^21 the term 1/n is more than half a spacing but less than a whole
  // one, so the addition rounds it up to a whole spacing and the stored sum gains on the true one.
  EXPECT_EQ(i.Steps.note[3], "Sums in [2^3, 2^4), passes 1674 to 2097152, spacing 9.5367431640625E-7: from pass 1048577 "
                             "on each term adds a whole spacing");
  const Plot& p = i.Picture;
  EXPECT_EQ(p.x.scale, AxisScale::kLog2);
  ASSERT_EQ(p.bands.size(), 4u);
  // The last band ends one past the last pass, 2097152 + 1, on an axis of log2 n.
  EXPECT_EQ(p.bands[3].to, std::log2(2097153.0));
  EXPECT_EQ(p.caption, "From pass 1048577 terms add a whole spacing.");
  // Under the sums, their difference: from pass 2^20 + 1 on, it leaves 0.
  ASSERT_EQ(p.panels.size(), 2u);
  // The difference starts its climb near -0.0365 and gains about 1 - ln 2 = 0.307 over the last
  // 2^20 passes, which gives the 0.2704 at the end.
  const std::vector<PlotMarker>& m = p.panels[1].markers;
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].label, "from pass 1048577");
  EXPECT_DOUBLE_EQ(m[0].at.x, std::log2(1048577.0));
  EXPECT_NEAR(m[0].at.y, -0.0364760905, 1e-9);
  EXPECT_EQ(m[1].key, "pass 2097152, sum - H(n) = 0.2703760136612898628754003");
  EXPECT_NEAR(m[1].at.y, 0.2703760137, 1e-9);
}

// Each recorded pass's addition, sum + term stored in single, measured: the term and the sum
// rounded on GMP rationals (to extended, then to single), from the sum before the pass.
TEST(Quindle1Inspection, EachRecordedAdditionInUlpAndUnitRoundoff) {
  const Inspection i = InspectQuindle1Step(*RecordedRun(), 0);
  EXPECT_EQ(i.Steps.columns, (std::vector<std::string>{"n", "Stored sum", "True sum H(n)", "Stored minus H(n)", "Spacing",
                                                      "Error (ulp)", "\u03b4/u"}));
  // Rounds first to extended and then to single, as the run does; going straight to single could
  // differ where the first rounding lands on a midpoint.
  const auto rounded = [](const mpq_class& v) {
    return *exact::RoundToFormat(*exact::RoundToFormat(v, exact::kExtendedFormat), exact::kSingleFormat);
  };
  const std::vector<HarmonicSample>& samples = RecordedRun()->record.samples;
  ASSERT_EQ(i.Steps.rows.size(), samples.size());
  for (std::size_t k = 0; k < samples.size(); ++k) {
    SCOPED_TRACE(samples[k].n);
    // The term is rounded before it is added, so the error measured is the addition's alone, not
    // that of storing 1/n.
    const mpq_class exact = RationalOfValue(samples[k].before) + rounded(mpq_class(1, samples[k].n));
    const mpq_class sum = rounded(exact);
    EXPECT_EQ(sum, RationalOfValue(samples[k].value));
    ExpectMeasuresAsModelled(i.Steps.rows[k][5], i.Steps.rows[k][6], sum, exact, NumberFormat::kSingle);
  }
}

// The run's terms summed five ways, whole: the figures the cures' GMP test checks method by
// method; compensated and double land on the single nearest the terms' exact sum. The tie
// that ends the run, in the rounding picture, lies on the midpoint.
TEST(Quindle1Inspection, TheCuresSideBySideAndTheTieOnTheMidpoint) {
  const Inspection i = InspectQuindle1(RecordedRun(), Quindle1Control::kSum, "15.4036827087402");
  EXPECT_EQ(i.Cures.columns, (std::vector<std::string>{"Summed", "As shown", "Exact value", "Minus its terms' sum",
                                                      "ulp", "Minus H(n)", "ulp"}));
  // The two differences in a row part because the stored terms are rounded too: one is against
  // their exact sum, the other against H(n). Both ulp columns use the single spacing 2^-20, also
  // for the double sum, so 0.2704 / 2^-20 gives about 284000 and method (e) about a millionth.
  EXPECT_EQ(i.Cures.rows,
            (std::vector<std::vector<std::string>>{
                {"(a) forward, as the run", "15.4036827087402", "15.403682708740234375",
                 "0.27037594806921561030321754515171051025390625", "\u2248284000", "\u22480.2703760136612898628754003",
                 "\u2248284000"},
                {"(b) backward", "15.1328983306885", "15.1328983306884765625",
                 "-0.00040842998254220219678245484828948974609375", "\u2248-428", "\u2248-0.0004083643904679496245997051",
                 "\u2248-428"},
                {"(c) compensated, nearest", "15.1333065032959", "15.1333065032958984375",
                 "-2.5737512032719678245484828948974609375E-7", "\u2248-0.27", "\u2248-1.9178304607462459970513E-7",
                 "\u2248-0.201"},
                {"(d) pairwise", "15.1333103179932", "15.1333103179931640625",
                 "3.55732214529780321754515171051025390625E-6", "\u22483.73", "\u22483.62291421955037540029487E-6",
                 "\u22483.8"},
                {"(e) in double, nearest", "15.133306695078", "15.133306695077958892170499893836677074432373046875",
                 "-9.855656005062479589097501619932018002145923674106597900390625E-13", "\u2248-1.03E-6",
                 "\u2248-9.856199540998112932999586E-13", "\u2248-1.03E-6"}}));
  // Rows count from 0, so 2 is method (c). The double sum lands on the same single only once
  // rounded to it.
  EXPECT_EQ(i.Cures.marked, 2u);
  const std::vector<std::string>& note = i.Steps.note;
  // Needed before the lines are counted from the end, since size() - 3 would wrap on a shorter
  // list.
  ASSERT_GE(note.size(), 3u);
  EXPECT_EQ(note[note.size() - 3],
            "Cures: the run's 2097152 stored terms summed five ways. Each addition's rounding error, what it rounded "
            "away, is exactly the correction c that compensated summation (c) carries into the next addition.");
  EXPECT_EQ(note[note.size() - 2], "The single nearest the exact sum of the stored terms is 15.1333065032958984375: "
                                   "(c), (e) land on it; the first is marked.");
  const Plot& r = i.Rounding;
  EXPECT_EQ(r.caption, "On the midpoint: a tie, to even.");
  const std::vector<PlotMarker>& m = r.panels.at(0).markers;
  ASSERT_EQ(m.size(), 3u);
  // Positions are in gaps from the lower neighbour: the exact sum is 2^-21 above it, half of
  // 2^-20, where the midpoint's rule stands too.
  EXPECT_EQ(m[0].at.x, 0.5);
  EXPECT_EQ(m[1].at.x, 0.5);
  EXPECT_EQ(m[1].shape, MarkerShape::kRule);
  EXPECT_EQ(InspectQuindle1(RecordedRun(), Quindle1Control::kN, "2097153").Rounding.panels.size(), 0u) << "N is exact";
}

TEST(Quindle1Inspection, NAndARecordedPass) {
  const Inspection n = InspectQuindle1(RecordedRun(), Quindle1Control::kN, "2097153");
  // 2097153 = 2^21 + 1 is below 2^24, so single holds it exactly.
  ExpectFieldsAsModelled(n, 2097153, NumberFormat::kSingle);
  const Inspection first = InspectQuindle1Step(*RecordedRun(), 0);
  EXPECT_EQ(first.ExactValue, "1");
  EXPECT_EQ(first.Shown, "1: the sum after pass 1, single");
  EXPECT_EQ(first.Steps.selected, 0u);
  EXPECT_EQ(InspectQuindle1Step(*RecordedRun(), 99).Notice, "Nothing to show: the run recorded no such pass.");
}

TEST(Quindle1Inspection, Notices) {
  EXPECT_EQ(InspectQuindle1(std::nullopt, Quindle1Control::kSum, "0").Notice,
            "Nothing to inspect yet: press \"Run Single\" first.");
  // A text that no longer matches adds a notice, yet the recorded number is still inspected.
  const Inspection typedOver = InspectQuindle1(RecordedRun(), Quindle1Control::kN, "12");
  EXPECT_EQ(typedOver.Notice, "The text \"12\" no longer is the run's; the run showed \"2097153\", inspected below.");
  EXPECT_EQ(typedOver.ExactValue, "2097153");
}

}  // namespace

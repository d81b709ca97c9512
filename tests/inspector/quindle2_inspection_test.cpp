// Quindle2's results and inputs inspected from the run's record: Sum after "Run Single" at
// x = -9.5 against the models, the passes table with the pass that costs most, a pass's
// sum, the inputs as read, a run that overflowed, and the notices.
#include <gtest/gtest.h>

#include <cmath>

#include "exp_series.h"
#include "exp_series_model.h"
#include "inspection_model.h"
#include "numeric/number_reading.h"
#include "quindle2_inspection.h"

namespace {

std::optional<Quindle2Run> DefaultSingleRun() { return RecordQuindle2Run(NumberFormat::kSingle, "-9.5", "1.0e-9", U'.'); }

TEST(Quindle2Inspection, SumAfterRunSingleAtMinusNinePointFive) {
  const std::optional<Quindle2Run> run = DefaultSingleRun();
  const Extended plainSum =
      SumExpSeries<Single>(Store<Single>(ReadNumber("-9.5", U'.').value), Store<Single>(ReadNumber("1.0e-9", U'.').value)).Sum();
  const Inspection i = InspectQuindle2(run, Quindle2Control::kSum, "2.13607945624972E-5", U'.');
  ExpectFieldsAsModelled(i, plainSum, NumberFormat::kSingle);
  EXPECT_EQ(i.Notice, "");
  EXPECT_EQ(i.Shown, "2.13607945624972E-5: Sum, single, pass 41");
  EXPECT_EQ(i.Origin,
            "In pass 41, sum + term = 2.136116017936728894710540771484375E-5 + "
            "-3.649546498341038613943965174257755279541015625E-10 = "
            "2.13607952247174548432440133183263242244720458984375E-5 exactly\n"
            "rounded to extended: 2.13607952247174548432440133183263242244720458984375E-5, exact\n"
            "stored in single: 2.1360794562497176229953765869140625E-5, rounded down by \u22480.364 ulp, \u03b4 \u2248 "
            "-3.1E-8 \u2248 -0.52 u\n"
            "ulp and u of single, u = 2^-24\n"
            "Sum minus the exact partial sum (of x^n/n! for the stored x): "
            "-5.349096776445628298630002765777169302665E-5\u2026; e^x \u22487.48518298877005914711893193546E-5");
  // The passes, the last selected, the tenth term's rounding marked as the largest share.
  EXPECT_EQ(i.Steps.rows.size(), 41u);
  EXPECT_EQ(i.Steps.selected, 40u);
  EXPECT_EQ(i.Steps.marked, 9u);
  EXPECT_EQ(i.Steps.rows[9][0], "10");
  EXPECT_EQ(i.Steps.columns,
            (std::vector<std::string>{"n", "Term, stored", "x^n/n!, exact", "Sum, stored", "Term minus x^n/n!",
                                      "Addition's rounding error", "Error (ulp)", "\u03b4/u"}));
  EXPECT_EQ(i.Steps.note,
            (std::vector<std::string>{
                "Largest single contribution: -0.0001225549876164296737213403880070546737213\u2026, the term's "
                "rounding in pass 10 (marked)",
                "Exact partial sum of these terms: 7.485176232695345921625379352691231802665E-5\u2026",
                "Sum minus it: -5.349096776445628298630002765777169302665E-5\u2026",
                "  carried in by the rounded terms: -3.823217564809356472549756082799865440093E-5\u2026",
                "  rounded away by the additions: -1.52587921163627182608024668297730386257171630859375E-5",
                "x^n/n! is the exact term of the stored x; an operation's exact result (in Origin) is that of its "
                "stored operands.",
                "Decimals are exact unless marked: \u2026 at the end where digits are cut, \u2248 in front where "
                "rounded."}));
  ASSERT_EQ(i.Picture.panels.size(), 2u);
  ASSERT_EQ(i.Picture.panels[0].series.size(), 2u);
  EXPECT_EQ(i.Picture.panels[0].series[0].points.size(), 41u);
  EXPECT_EQ(i.Picture.panels[0].y.scale, AxisScale::kLog10);
  // Under it the relative errors against e^x: the run's ends at |Sum - e^x| / e^x, the
  // cure's (1 / the partial sums at -x) at its 1.56 u (the condition's figures, below).
  const PlotPanel& relative = i.Picture.panels[1];
  EXPECT_EQ(relative.y.scale, AxisScale::kLog10);
  ASSERT_EQ(relative.series.size(), 2u);
  const double expX = 7.48518298877005914711893193546E-5;
  EXPECT_NEAR(std::pow(10.0, relative.series[0].points.back().y), 5.3491035325203415241E-5 / expX, 1e-9);
  EXPECT_NEAR(std::pow(10.0, relative.series[1].points.back().y), 6.97E-12 / expX, 0.01 * 6.97E-12 / expX);
  EXPECT_LT(relative.series[1].points.back().y, -6.9) << "the cure's error is near u = 6E-8";
}

// Quindle2's condition beside the run at x = -9.5, whole: kappa about e^19; in single the
// bound exceeds the answer, in double it leaves five digits; the error in three parts that
// add up; the cure in units of u. The figures are those the condition's GMP tests check.
TEST(Quindle2Inspection, TheConditionBesideTheRunAtMinusNinePointFive) {
  const std::string bound =
      "Bound: \u03a3 (G(1 + g_k) + g_k)|x^k/k!|, g_k = (1 + \u03b3(2k, 2^-64))(1 + \u03b3(k, u)) - 1, G = (1 + "
      "\u03b3(K, 2^-64))(1 + \u03b3(K, u)) - 1, \u03b3(m, v) = mv/(1 - mv), K = 41 additions: every rounding to "
      "extended and on store counted.\n";
  const std::string single =
      InspectQuindle2(DefaultSingleRun(), Quindle2Control::kSum, "2.13607945624972E-5", U'.').Condition;
  EXPECT_EQ(single,
            "\u03ba = \u03a3|x^k/k!| / |\u03a3 x^k/k!| \u2248 178000000 over the exact terms of the stored x; "
            "\u03bau \u2248 10.6 (u = 2^-24), the relative error it predicts.\n"
            "Sum - S = -5.349096776445628298630002765777169302665E-5\u2026 against S, the exact sum of as many terms; "
            "within the bound 0.0404, bound/|S| \u2248 537: the bound exceeds the answer itself, no digit of Sum can be "
            "trusted.\n" +
                bound +
                "Sum - e^x \u2248 -5.3491035325203415241E-5 = carried in by the rounded terms \u2248 "
                "-3.8232175648093564725E-5 + rounded away by the additions \u2248 -1.5258792116362718261E-5 + the tail "
                "cut off at eps \u2248 -6.7560747132254935526E-11.\n"
                "The cure, 1/Sum of the series at -x (all terms of one sign, \u03ba = 1): "
                "7.485183685603572245646069392818917898058117543769185431301593780517578125E-5, minus e^x \u2248 "
                "6.97E-12 \u2248 1.56 u.");
  const std::optional<Quindle2Run> dbl = RecordQuindle2Run(NumberFormat::kDouble, "-9.5", "1.0e-9", U'.');
  EXPECT_EQ(InspectQuindle2Step(*dbl, 3).Condition,
            "\u03ba = \u03a3|x^k/k!| / |\u03a3 x^k/k!| \u2248 178000000 over the exact terms of the stored x; "
            "\u03bau \u2248 1.98E-8 (u = 2^-53), the relative error it predicts.\n"
            "Sum - S = 1.517958609902853593507549022827228978786E-13\u2026 against S, the exact sum of as many terms; "
            "within the bound 7.53E-11, bound/|S| \u2248 1E-6: about 5 digits of Sum can be trusted.\n" +
                bound +
                "Sum - e^x \u2248 -6.7408951271264650166E-11 = carried in by the rounded terms \u2248 "
                "1.2337417388445210896E-13 + rounded away by the additions \u2248 2.8421687105833250394E-14 + the tail "
                "cut off at eps \u2248 -6.7560747132254935526E-11.\n"
                "The cure, 1/Sum of the series at -x (all terms of one sign, \u03ba = 1): "
                "7.485182988770116761885052664659244425759965224642655812203884124755859375E-5, minus e^x \u2248 "
                "5.76E-19 \u2248 69.3 u.");
  // An overflowed run has none to tell.
  EXPECT_EQ(InspectQuindle2(RecordQuindle2Run(NumberFormat::kSingle, "100", "1e-9", U'.'), Quindle2Control::kSum, "", U'.')
                .Condition,
            "");
}

// The rounding pictures: the last addition at x = -9.5 in single rounds to the nearer
// single, 0.364 ulp below the exact sum; pass 14 at x = 2.7 in double is rounded twice,
// extended landing on the midpoint whose tie goes to even, the other way from the exact sum.
TEST(Quindle2Inspection, TheRoundingPictures) {
  const Plot sum = InspectQuindle2(DefaultSingleRun(), Quindle2Control::kSum, "2.13607945624972E-5", U'.').Rounding;
  EXPECT_EQ(sum.title, "Rounding of sum + term to single");
  EXPECT_EQ(sum.caption, "To the nearer neighbour, within half a unit.");
  ASSERT_EQ(sum.panels.size(), 1u);
  const std::vector<PlotMarker>& m = sum.panels[0].markers;
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].label, "exact");
  EXPECT_NEAR(m[0].at.x, 0.364, 0.0005);
  EXPECT_EQ(m[1].label, "midpoint");
  EXPECT_EQ(m[1].at.x, 0.5);
  EXPECT_EQ(m[2].label, "stored");
  EXPECT_EQ(m[2].at.x, 0);

  const Plot twice = InspectQuindle2Step(RecordQuindle2Run(NumberFormat::kDouble, "2.7", "1.0e-9", U'.'), 13).Rounding;
  EXPECT_EQ(twice.caption, "Rounded twice: extended on the midpoint.");
  const std::vector<PlotMarker>& t = twice.panels.at(0).markers;
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[1].label, "extended");
  EXPECT_EQ(t[1].at.x, t[2].at.x) << "extended on the midpoint";
  EXPECT_EQ(t[2].at.x, 0.5);
  EXPECT_GT(t[0].at.x, 0.5) << "the exact sum past it: rounded once, it goes up";
  EXPECT_EQ(twice.panels[0].arrows.size(), 2u);
}

// Each pass's addition, sum + term stored, measured in the table: against the model of the
// run, whose stored terms and sums are exact rationals, at x = -9.5 in both precisions.
TEST(Quindle2Inspection, EachAdditionInUlpAndUnitRoundoff) {
  for (const NumberFormat precision : {NumberFormat::kSingle, NumberFormat::kDouble}) {
    SCOPED_TRACE(std::string(NameOf(precision)));
    const std::optional<Quindle2Run> run = RecordQuindle2Run(precision, "-9.5", "1.0e-9", U'.');
    const exact::Format format = ModelFormat(precision);
    const SeriesModelOutcome model = ModelExpSeries(mpq_class(-19, 2), RationalOfValue(run->record.eps), format);
    const StepsTable steps = InspectQuindle2(run, Quindle2Control::kSum, "", U'.').Steps;
    ASSERT_EQ(steps.rows.size(), model.sums.size());
    mpq_class sumBefore = 1;
    for (std::size_t k = 0; k < model.sums.size(); ++k) {
      SCOPED_TRACE(k + 1);
      ExpectMeasuresAsModelled(steps.rows[k][6], steps.rows[k][7], model.sums[k], sumBefore + model.terms[k], precision);
      sumBefore = model.sums[k];
    }
  }
}

TEST(Quindle2Inspection, SelectingAPassInspectsItsSum) {
  const std::optional<Quindle2Run> run = DefaultSingleRun();
  const Inspection i = InspectQuindle2Step(*run, 4);
  ExpectFieldsAsModelled(i, run->record.passes[4].sum, NumberFormat::kSingle);
  EXPECT_EQ(i.Shown, "-411.710693359375: the sum after pass 5, single");
  EXPECT_EQ(i.Steps.selected, 4u);
  EXPECT_NE(i.ExactValue, InspectQuindle2Step(*run, 5).ExactValue);
  EXPECT_EQ(InspectQuindle2Step(*run, 41).Notice, "Nothing to show: the run has no such pass.");
}

TEST(Quindle2Inspection, InputsAsReadForTheRunOrAsTheyWouldBeReadNow) {
  const Inspection x = InspectQuindle2(DefaultSingleRun(), Quindle2Control::kX, "-9.5", U',');
  ExpectFieldsAsModelled(x, -9.5, NumberFormat::kSingle);
  EXPECT_EQ(x.Origin, "typed: -9.5\nread into extended: -9.5, exact\nstored in single: -9.5, exact");
  const Inspection eps = InspectQuindle2(std::nullopt, Quindle2Control::kEps, "1,0e-9", U',');
  EXPECT_EQ(eps.Format, "extended");
  EXPECT_EQ(eps.Shown, "1,0e-9: eps, as read now");
  EXPECT_TRUE(eps.Origin.starts_with("No run yet: eps as it would be read now.\ntyped: 1E-9\n")) << eps.Origin;
  EXPECT_EQ(InspectQuindle2(std::nullopt, Quindle2Control::kX, "abc", U'.').Notice,
            "Nothing to show: \"abc\" is not a number.");
}

// Rounding twice lands on another value than rounding once: in a pass, and in reading.
TEST(Quindle2Inspection, TheDoubleRoundingNote) {
  const std::optional<Quindle2Run> run = RecordQuindle2Run(NumberFormat::kDouble, "2.7", "1.0e-9", U'.');
  // The pass's three operations, each exact on its stored operands, the addition's rounding
  // error (the stored sum minus the exact one: -8.88...E-16 by hand), then the exact term of
  // the stored x, which the table's x^n/n! column shows.
  EXPECT_EQ(InspectQuindle2Step(*run, 13).Origin,
            "term * x = 6.5080160853469114896029112937725358278839848935604095458984375E-5 * "
            "2.70000000000000017763568394002504646778106689453125 = "
            "0.00017571643430436662177983748906468884172744412412565365124092567860786848026044548731761096860282123088836669921875"
            " exactly\n"
            "rounded to extended: 0.000175716434304366621781278334953058095635469726403243839740753173828125, rounded up "
            "by \u22480.109 ulp, \u03b4 \u2248 8.2E-21 \u2248 0.151 u\n"
            "kept in extended, not stored\n"
            "term = (term * x) / n, n = 14 = 1.255117387888333012723416678236129254539E-5\u2026\n"
            "rounded to extended: 1.25511738788833301269978294644889989239988636882117134518921375274658203125E-5, "
            "rounded down by \u22480.00014 ulp, \u03b4 \u2248 -1.88E-20 \u2248 -0.00017 u\n"
            "stored in double: 1.255117387888332968859210481138433124215225689113140106201171875E-5, rounded down by "
            "\u22480.259 ulp, \u03b4 \u2248 -3.49E-17 \u2248 -0.315 u\n"
            "ulp and u of double, u = 2^-53; the two roundings together: \u2248-0.259 ulp, \u03b4/u \u2248 -0.315\n"
            "sum + term = 14.87972901329648767216140103734900446141864449600689113140106201171875 exactly\n"
            "rounded to extended: 14.87972901329648767188018609886057674884796142578125, rounded down by \u22480.000158 "
            "ulp, \u03b4 \u2248 -1.89E-20 \u2248 -0.00017 u\n"
            "stored in double: 14.879729013296486783701766398735344409942626953125, rounded down by 0.5 ulp, a tie broken "
            "to even, \u03b4 \u2248 -5.97E-17 \u2248 -0.538 u\n"
            "ulp and u of double, u = 2^-53; the two roundings together: \u2248-0.5 ulp, \u03b4/u \u2248 -0.538\n"
            "Rounded twice, to 14.879729013296486783701766398735344409942626953125; rounded once, the exact value would "
            "have given 14.8797290132964885600586057989858090877532958984375.\n"
            "The addition's rounding error (stored minus exact): -8.8845963463861366005147601754288189113140106201171875E-16\n"
            "x^14/14! of the stored x, exactly: 1.255117387888333144937542473508153645407E-5\u2026; the stored term "
            "minus it: -1.760783319923697205211924485339786673347E-21\u2026");
  const char* typed = "1.000000298023223877";
  EXPECT_EQ(InspectQuindle2(RecordQuindle2Run(NumberFormat::kSingle, typed, "1e-9", U'.'), Quindle2Control::kX, typed, U'.')
                .Origin,
            "typed: 1.000000298023223877\n"
            "read into extended: 1.000000298023223876953125, rounded down\n"
            "stored in single: 1.0000002384185791015625, rounded down, a tie broken to even\n"
            "Rounded twice, to 1.0000002384185791015625; rounded once, the exact value would have given "
            "1.00000035762786865234375.");
}

TEST(Quindle2Inspection, Notices) {
  EXPECT_EQ(InspectQuindle2(std::nullopt, Quindle2Control::kSum, "EditSum", U'.').Notice,
            "Nothing to inspect yet: press \"Run Single\" first.");
  const Inspection typedOver = InspectQuindle2(DefaultSingleRun(), Quindle2Control::kSum, "1", U'.');
  EXPECT_EQ(typedOver.Notice,
            "The text \"1\" no longer is the run's; the run showed \"2.13607945624972E-5\", inspected below.");
  EXPECT_EQ(typedOver.ExactValue, "2.1360794562497176229953765869140625E-5");
  // A zero Sum: the window showed N, Sum and exp(x), then stopped at 1/Sum.
  const std::optional<Quindle2Run> zero = RecordQuindle2Run(NumberFormat::kDouble, "-1", "2", U'.');
  EXPECT_EQ(InspectQuindle2(zero, Quindle2Control::kSum, "0", U'.').ExactValue, "0");
  EXPECT_EQ(InspectQuindle2(zero, Quindle2Control::kSumI, "", U'.').Notice,
            "Nothing to show: the last run stopped before it showed 1/Sum.");
  EXPECT_EQ(InspectQuindle2(RecordQuindle2Run(NumberFormat::kSingle, "x", "1e-9", U'.'), Quindle2Control::kE, "", U'.')
                .Notice,
            "Nothing to show: the last run showed no exp(x), because x is not a number.");
  EXPECT_EQ(InspectQuindle2(RecordQuindle2Run(NumberFormat::kSingle, "1", "1e99", U'.'), Quindle2Control::kN, "", U'.')
                .Notice,
            "Nothing to show: the last run showed no N, because eps overflows single.");
}

// A table cell of an exact value: every digit of a binary fraction, else 40 digits cut.
std::string CellText(const mpq_class& q) {
  const mpz_class den = q.get_den();
  if ((den & (den - 1)) == 0) return q == 0 ? "0" : exact::AllDigitsText(q, ".");
  const exact::LeadingText t = exact::LeadingDigitsText(q, ".");
  return t.cut ? t.text + "\u2026" : t.text;
}

struct OverflowCase {
  const char* x;
  std::size_t pass;  // from 1
  SeriesStore store;
  const char* notice;
};

// "Run Single" at x = 100 overflows at the store of the sum in pass 61, at x = -100 at the
// store of the term in pass 63: the whole table against the model of the run, whose terms
// and sums are exact rationals; the last row holds the exact result that did not fit.
TEST(Quindle2Inspection, AnOverflowingRunShowsItsPassesAndTheOverflowingOperation) {
  const OverflowCase cases[] = {
      {"100", 61, SeriesStore::kSum,
       "The last run overflowed in pass 61 at the store of sum + term, too large for single, so it showed no "
       "results; the table lists its passes, the overflowing one last."},
      {"-100", 63, SeriesStore::kTerm,
       "The last run overflowed in pass 63 at the store of term = (term * x) / n, too large for single, so it "
       "showed no results; the table lists its passes, the overflowing one last."},
  };
  for (const OverflowCase& c : cases) {
    SCOPED_TRACE(c.x);
    const std::optional<Quindle2Run> run = RecordQuindle2Run(NumberFormat::kSingle, c.x, "1e-9", U'.');
    const mpq_class x(c.x), eps = RationalOfValue(Store<Single>(1e-9L));
    const SeriesModelOutcome model = ModelExpSeries(x, eps, exact::kSingleFormat);
    ASSERT_TRUE(model.overflow);
    ASSERT_EQ(model.overflow->pass, static_cast<int>(c.pass));
    ASSERT_EQ(model.overflow->store, c.store);

    std::vector<std::vector<std::string>> rows;
    mpq_class exactTerm = 1, sumBefore = 1;
    for (std::size_t k = 0; k < model.terms.size(); ++k) {
      exactTerm = exactTerm * x / static_cast<long>(k + 1);
      rows.push_back({std::to_string(k + 1), CellText(model.terms[k]), CellText(exactTerm), CellText(model.sums[k]),
                      CellText(model.terms[k] - exactTerm), CellText(model.sums[k] - sumBefore - model.terms[k])});
      sumBefore = model.sums[k];
    }
    exactTerm = exactTerm * x / static_cast<long>(c.pass);
    if (c.store == SeriesStore::kSum) {  // the term was stored: model.lastTerm
      rows.push_back({std::to_string(c.pass), CellText(model.lastTerm), CellText(exactTerm),
                      "overflow: " + CellText(model.sum + model.lastTerm), CellText(model.lastTerm - exactTerm), ""});
    } else {  // the product, rounded to extended, over n: the quotient whose store overflowed
      const mpq_class product = *exact::RoundToFormat(model.lastTerm * x, exact::kExtendedFormat);
      rows.push_back({std::to_string(c.pass), "overflow: " + CellText(product / model.n), CellText(exactTerm), "", "", ""});
    }

    for (const Quindle2Control control : {Quindle2Control::kN, Quindle2Control::kSum, Quindle2Control::kEI}) {
      const Inspection i = InspectQuindle2(run, control, "EditSum", U'.');
      EXPECT_EQ(i.Notice, c.notice);
      std::vector<std::vector<std::string>> shown = i.Steps.rows;
      ASSERT_EQ(shown.size(), rows.size());
      EXPECT_EQ(shown.back()[6] + shown.back()[7], "") << "the overflowed store has no finite error";
      for (std::vector<std::string>& row : shown) row.resize(6);  // the measures: below
      EXPECT_EQ(shown, rows);
      EXPECT_EQ(i.Steps.selected, c.pass - 1);
    }
    // Selecting the last row shows the same; the picture shows the terms' rise to the overflow.
    const Inspection last = InspectQuindle2Step(*run, c.pass - 1);
    EXPECT_EQ(last.Notice, c.notice);
    EXPECT_EQ(last.Format, "extended");
    const std::vector<PlotPoint>& terms = last.Picture.panels.at(0).series.at(0).points;
    ASSERT_EQ(terms.size(), c.pass - 1);
    EXPECT_GT(terms.back().y, 37);  // |term| above 1E37, from 100 at pass 1
    EXPECT_EQ(terms.front().y, 2);
  }
}

}  // namespace

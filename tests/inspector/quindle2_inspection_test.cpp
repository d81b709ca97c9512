// Quindle2's results and inputs inspected from the run's record: Sum after "Run Single" at
// x = -9.5 against the models, the passes table with the pass that costs most, a pass's
// sum, the inputs as read, and the notices.
#include <gtest/gtest.h>

#include "exp_series.h"
#include "inspection_model.h"
#include "numeric/number_reading.h"
#include "quindle2_inspection.h"

namespace {

std::optional<Quindle2Run> DefaultSingleRun() { return RecordQuindle2Run(NumberFormat::kSingle, "-9.5", "1.0e-9", U'.'); }

TEST(Quindle2Inspection, SumAfterRunSingleAtMinusNinePointFive) {
  const std::optional<Quindle2Run> run = DefaultSingleRun();
  const Extended plainSum =
      SumExpSeries<Single>(Store<Single>(ReadNumber("-9.5", U'.')), Store<Single>(ReadNumber("1.0e-9", U'.'))).Sum();
  const Inspection i = InspectQuindle2(run, Quindle2Control::kSum, "2.13607945624972E-5", U'.');
  ExpectFieldsAsModelled(i, plainSum, NumberFormat::kSingle);
  EXPECT_EQ(i.Notice, "");
  EXPECT_EQ(i.Shown, "2.13607945624972E-5: Sum, single, pass 41");
  EXPECT_EQ(i.Origin,
            "In pass 41, sum + term = 2.136116017936728894710540771484375E-5 + "
            "-3.649546498341038613943965174257755279541015625E-10 = "
            "2.13607952247174548432440133183263242244720458984375E-5 exactly\n"
            "rounded to extended: 2.13607952247174548432440133183263242244720458984375E-5, exact\n"
            "stored in single: 2.1360794562497176229953765869140625E-5, rounded down\n"
            "Sum minus the exact partial sum: -5.349096776445628298630002765777169302665E-5...; "
            "e^x = 7.48518298877005914711893193546E-5");
  // The passes, the last selected, the tenth term's rounding marked as the largest share.
  EXPECT_EQ(i.Steps.rows.size(), 41u);
  EXPECT_EQ(i.Steps.selected, 40u);
  EXPECT_EQ(i.Steps.marked, 9u);
  EXPECT_EQ(i.Steps.rows[9][0], "10");
  EXPECT_EQ(i.Steps.note.front(),
            "Largest single contribution: -0.0001225549876164296737213403880070546737213..., the term's rounding in "
            "pass 10 (marked)");
  ASSERT_EQ(i.Picture.series.size(), 2u);
  EXPECT_EQ(i.Picture.series[0].points.size(), 41u);
  EXPECT_EQ(i.Picture.y.scale, AxisScale::kLog10);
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
  const std::string origin = InspectQuindle2Step(*run, 13).Origin;
  EXPECT_TRUE(origin.ends_with(
      "sum + term = 14.87972901329648767216140103734900446141864449600689113140106201171875 exactly\n"
      "rounded to extended: 14.87972901329648767188018609886057674884796142578125, rounded down\n"
      "stored in double: 14.879729013296486783701766398735344409942626953125, rounded down, a tie broken to even\n"
      "Rounded twice, to 14.879729013296486783701766398735344409942626953125; rounded once, the exact value would "
      "have given 14.8797290132964885600586057989858090877532958984375."))
      << origin;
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
  const std::optional<Quindle2Run> overflow = RecordQuindle2Run(NumberFormat::kSingle, "100", "1e-9", U'.');
  EXPECT_TRUE(InspectQuindle2(overflow, Quindle2Control::kN, "", U'.').Notice.starts_with(
      "Nothing to show: the last run showed no N: the run overflowed after pass "));
}

}  // namespace

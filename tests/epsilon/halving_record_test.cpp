// The record of the machine-epsilon run: every test of the loop, its exact sum against the
// GMP model, and the tie that ends the single and double runs.
#include <gtest/gtest.h>

#include <vector>

#include "halving_record.h"
#include "anatomy_model.h"
#include "exact_rounding.h"

namespace {

TEST(HalvingRecord, EveryTestAgainstTheModel) {
  // The order must match EpsilonMethodAt's indexes, since one index picks both the method and the
  // format its sums are rounded to.
  const exact::Format formats[] = {exact::kSingleFormat, exact::kDoubleFormat, exact::kExtendedFormat};
  for (int index = 0; index < 3; ++index) {
    SCOPED_TRACE(index);
    const EpsilonMethod method = *EpsilonMethodAt(index);
    // The separator must match the "." given to the model's texts below, which are compared as
    // strings.
    const HalvingRecord record = RecordHalving(method, U'.');
    std::vector<Extended> listed;
    HalveToEpsilon(method, [&listed](Extended e) { listed.push_back(e); });
    EXPECT_EQ(record.listed, listed);
    // Extended has one test more than listed values, because the e that fails its test is never
    // listed; single and double list each e before halving and testing it.
    ASSERT_EQ(record.tests.size(), listed.size() + (method == EpsilonMethod::kExtended ? 1 : 0));
    for (std::size_t k = 0; k < record.tests.size(); ++k) {
      const HalvingTest& t = record.tests[k];
      // Single and double test the halved e; extended tests e before listing it.
      const mpq_class e = exact::TwoToThe(-static_cast<long>(method == EpsilonMethod::kExtended ? k : k + 1));
      EXPECT_EQ(t.e, exact::AllDigitsText(e, "."));
      EXPECT_EQ(t.sumExact, exact::AllDigitsText(1 + e, "."));
      const exact::RoundingModel sum = exact::RoundWithDirection(1 + e, formats[index]);
      EXPECT_EQ(t.sum.exact, exact::AllDigitsText(sum.value, "."));
      EXPECT_EQ(t.sum.tie, sum.tie);
      EXPECT_EQ(t.goesOn, sum.value > 1);
      // Only the last recorded test may end the loop; each earlier one must go on.
      EXPECT_EQ(t.goesOn, k + 1 < record.tests.size());
    }
  }
}

// The last e is 2^-24, half the spacing of singles just above 1, so 1 + e lies midway between 1
// and 1 + 2^-23 and the tie goes to the even 1. The test before used 2^-23, whose sum is itself a
// single and needs no rounding.
TEST(HalvingRecord, SingleEndsOnTheTieThatRoundsBackToOne) {
  const HalvingRecord record = RecordHalving(EpsilonMethod::kSingle, U',');
  const HalvingTest& last = record.tests.back();
  EXPECT_EQ(last.e, "5,9604644775390625E-8");
  EXPECT_EQ(last.sumExact, "1,000000059604644775390625");
  EXPECT_EQ(last.sum.exact, "1");
  EXPECT_EQ(last.sum.direction, RoundingDirection::kDown);
  EXPECT_TRUE(last.sum.tie);
  EXPECT_FALSE(last.goesOn);
  const HalvingTest& before = record.tests[record.tests.size() - 2];
  EXPECT_EQ(before.sum.exact, "1,00000011920928955078125");
  EXPECT_EQ(before.sum.direction, RoundingDirection::kExact);
}

// Here the last e is 2^-64, half of extended's spacing 2^-63 above 1, so the sum ties and falls
// back to 1.
TEST(HalvingRecord, ExtendedEndsWhenTheUnstoredSumTies) {
  const HalvingRecord record = RecordHalving(EpsilonMethod::kExtended, U'.');
  const HalvingTest& last = record.tests.back();
  EXPECT_EQ(last.e, "5.42101086242752217003726400434970855712890625E-20");
  EXPECT_EQ(last.sum.format, NumberFormat::kExtended);
  EXPECT_EQ(last.sum.exact, "1");
  EXPECT_TRUE(last.sum.tie);
  EXPECT_FALSE(last.goesOn);
}

}  // namespace

// The fields of one number: the longest exact value in full with its length, the bits
// grouped by field, and the values with no neighbours.
#include <gtest/gtest.h>

#include <limits>

#include "inspection_model.h"

namespace {

TEST(Inspection, ExtendedSubnormalShownInFullWithItsLength) {
  // Exponent field 0 with the integer bit clear and the 63 bits below it set: (2^63 - 1) *
  // 2^-16445, just under the smallest normal number.
  const Extended largestSubnormal = Compose({false, 0, (std::uint64_t{1} << 63) - 1});
  const Inspection i = InspectNumber(largestSubnormal, NumberFormat::kExtended, "", "", U'.');
  ExpectFieldsAsModelled(i, largestSubnormal, NumberFormat::kExtended);
  EXPECT_TRUE(i.ExactValue.ends_with("\n(11514 significant digits)"));  // (2^63 - 1) * 5^16445
  EXPECT_EQ(i.Bits, "0 000000000000000 0" + std::string(63, '1'));
  EXPECT_EQ(i.Hex, "0x00007FFFFFFFFFFFFFFF");
}

TEST(Inspection, ValuesOfEachFormatAgainstTheModel) {
  // The fractions are literals of their format's own type, so widening them to Extended and
  // narrowing them in the model change nothing. Zero, the smallest subnormal and the largest
  // finite single are the edges, where a neighbour changes sign or kind.
  const struct {
    Extended value;
    NumberFormat format;
  } cases[] = {
      {1, NumberFormat::kSingle},          {-0.1f, NumberFormat::kSingle},
      {0.1, NumberFormat::kDouble},        {std::numeric_limits<double>::denorm_min(), NumberFormat::kDouble},
      {1, NumberFormat::kExtended},        {-0.1L, NumberFormat::kExtended},
      {0, NumberFormat::kDouble},          {std::numeric_limits<float>::max(), NumberFormat::kSingle},
  };
  for (const auto& c : cases) ExpectFieldsAsModelled(InspectNumber(c.value, c.format, "", "", U'.'), c.value, c.format);
}

// The exponent field of 1 is the bias itself, 127 in single and 16383 in extended; extended also
// shows its integer bit, the lone 1 before the zeros.
TEST(Inspection, TheFieldsOfOneInEachFormat) {
  EXPECT_EQ(InspectNumber(1, NumberFormat::kSingle, "", "", U'.').Bits, "0 01111111 " + std::string(23, '0'));
  EXPECT_EQ(InspectNumber(1, NumberFormat::kExtended, "", "", U'.').Bits,
            "0 011111111111111 1" + std::string(63, '0'));
  const Inspection one = InspectNumber(1, NumberFormat::kDouble, "", "", U',');
  EXPECT_EQ(one.Hex, "0x3FF0000000000000");
  // 1 is a power of two, so the gap halves below it: 2^-52 up, 2^-53 down.
  EXPECT_EQ(one.Spacing,
            "gap to the next number up: 2,220446049250313080847263336181640625E-16; "
            "down: 1,1102230246251565404236316680908203125E-16");
}

TEST(Inspection, NoNeighboursBeyondTheFiniteNumbers) {
  // An infinity has an exponent field of all ones and a zero fraction, hence 0x7FF followed by
  // zeros.
  const Inspection inf = InspectNumber(std::numeric_limits<Extended>::infinity(), NumberFormat::kDouble, "", "", U'.');
  EXPECT_EQ(inf.ExactValue, "INF");
  EXPECT_EQ(inf.Hex, "0x7FF0000000000000");
  EXPECT_EQ(inf.Below, "none: not a finite number");
  EXPECT_EQ(inf.Spacing, "none: not a finite number");
}

TEST(Inspection, Notices) {
  const Inspection yet = NothingToInspectYet("Run");
  EXPECT_FALSE(yet.hasNumber);
  EXPECT_EQ(yet.Notice, "Nothing to inspect yet: press \"Run\" first.");
  EXPECT_EQ(NothingToShow("why.").Notice, "Nothing to show: why.");
}

}  // namespace

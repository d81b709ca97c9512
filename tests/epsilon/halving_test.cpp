#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exact_power_text.h"
#include "halving.h"
#include "numeric/value_text.h"

namespace {

std::vector<Extended> Listing(EpsilonMethod method) {
  std::vector<Extended> values;
  HalveToEpsilon(method, [&values](Extended value) { values.push_back(value); });
  return values;
}

// 2^-i read off its bits: significand 1000...0 (the explicit integer bit alone) and the
// biased exponent 16383 - i, so no arithmetic of the code under test is reused.
bool IsPowerOfTwo(Extended value, int minusExponent) {
  const ExtendedParts parts = Decompose(value);
  return !parts.negative && parts.significand == (std::uint64_t{1} << 63) &&
         parts.biasedExponent == 16383 - minusExponent;
}

struct MethodCase {
  EpsilonMethod method;
  int count;  // the significand's width: 1 down to 2^-(width-1)
};

// Test names and failure reports name the case, not its bytes.
void PrintTo(const MethodCase& c, std::ostream* os) {
  constexpr const char* kPrecisions[] = {"single", "double", "extended"};
  *os << kPrecisions[static_cast<int>(c.method)] << ", " << c.count << " values";
}

class HalvingTest : public testing::TestWithParam<MethodCase> {};

TEST_P(HalvingTest, ListsEveryPowerOfTwoDownToEpsilon) {
  const std::vector<Extended> values = Listing(GetParam().method);
  ASSERT_EQ(values.size(), static_cast<std::size_t>(GetParam().count));
  for (int i = 0; i < GetParam().count; ++i)
    EXPECT_TRUE(IsPowerOfTwo(values[i], i)) << "value " << i;
}

// The whole listing as the memo shows it, line for line against 2^-i's exact decimal
// expansion rounded to 18 digits (GMP), so every digit of every line is checked.
TEST_P(HalvingTest, ListingReadsAsTheExactPowersOfTwo) {
  std::string listed, exact;
  for (Extended value : Listing(GetParam().method)) listed += ValueText(value, U'.') + "\n";
  for (int i = 0; i < GetParam().count; ++i) exact += ExactPowerOfTwoText(i, ".") + "\n";
  EXPECT_EQ(listed, exact);
}

INSTANTIATE_TEST_SUITE_P(Precisions, HalvingTest,
                         testing::Values(MethodCase{EpsilonMethod::kSingle, 24}, MethodCase{EpsilonMethod::kDouble, 53},
                                         MethodCase{EpsilonMethod::kExtended, 64}));

// The radio group's item index: 0 to 2 name the methods in the order of its items; any
// other index names none, and the window then lists nothing.
TEST(HalvingTest, MethodAtTheRadioGroupsItemIndex) {
  EXPECT_EQ(EpsilonMethodAt(0), EpsilonMethod::kSingle);
  EXPECT_EQ(EpsilonMethodAt(1), EpsilonMethod::kDouble);
  EXPECT_EQ(EpsilonMethodAt(2), EpsilonMethod::kExtended);
  for (const int itemIndex : {-1, 3, 1000}) EXPECT_EQ(EpsilonMethodAt(itemIndex), std::nullopt) << itemIndex;
}

}  // namespace

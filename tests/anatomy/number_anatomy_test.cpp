// The anatomy of values against the GMP models: the listing's powers of two, each format's
// extremes, and whole texts worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "anatomy_model.h"
#include "anatomy/number_anatomy.h"

namespace {

// The value is held in extended whatever the format, so it should already be representable in that
// format: the model narrows it by a cast.
struct Case {
  Extended value;
  NumberFormat format;
};

// The separator comes twice because the two sides take different types, a code point and UTF-8
// text. Both must be the same character, or every text with a fraction would differ.
void ExpectAsModelled(const Case& c, char32_t separator = U'.', const std::string& utf8Separator = ".") {
  const NumberAnatomy a = AnatomyOf(c.value, c.format, separator);
  const ExpectedAnatomy e = ModelAnatomy(c.value, c.format, utf8Separator);
  // The trace keeps 60 characters, as the exact text of a tiny extended value runs to thousands of
  // digits.
  SCOPED_TRACE(std::string(NameOf(c.format)) + " " + e.exact.substr(0, 60));
  EXPECT_EQ(a.exact, e.exact);
  EXPECT_EQ(a.encoding, e.encoding);
  // The model leaves neighbours, spacings and errors empty for these values, so the comparison
  // ends here.
  if (IsNaN(c.value) || IsInfinite(c.value)) {
    EXPECT_FALSE(a.hasNeighbours);
    return;
  }
  // A failure leaves this helper only; the loops that call it go on to their next value.
  ASSERT_TRUE(a.hasNeighbours);
  EXPECT_EQ(a.below, e.below);
  EXPECT_EQ(a.above, e.above);
  EXPECT_EQ(a.spacingBelow, e.spacingBelow);
  EXPECT_EQ(a.spacingAbove, e.spacingAbove);
  EXPECT_EQ(a.textError, e.textError);
  // A relative error would divide by zero here, and the model leaves it unset.
  if (c.value != 0) {
    EXPECT_EQ(a.textRelativeError.text, e.textRelative.text);
    EXPECT_EQ(a.textRelativeError.cut, e.textRelative.cut);
  }
}

Extended Pow2(int k) { return MakeExtended(1, k); }

// The powers of two from 1 down to each format's epsilon, as the halving lists them.
TEST(NumberAnatomy, PowersOfTwoDownToEpsilonInEachFormat) {
  for (const NumberFormat format : {NumberFormat::kSingle, NumberFormat::kDouble, NumberFormat::kExtended}) {
    // The last k is the precision less one, so single with its 24 bits ends at 2^-23, the distance
    // from 1 to the next single.
    for (int k = 0; k < LimitsOf(format).precision; ++k) ExpectAsModelled({Pow2(-k), format});
  }
}

// Chosen for the places where a spacing rule can go wrong: the ends of the range, the border
// between normal and subnormal values, both zeros, and powers of two with the values beside them.
std::vector<Case> Extremes() {
  std::vector<Case> cases;
  const auto add = [&](NumberFormat format, std::initializer_list<Extended> values) {
    for (const Extended v : values) cases.push_back({v, format});
  };
  using FL = std::numeric_limits<float>;
  using DL = std::numeric_limits<double>;
  using XL = std::numeric_limits<Extended>;
  // At 1 the two spacings differ, 2^-24 below and 2^-23 above; its neighbours on either side have
  // equal ones. For the largest values of either sign, one neighbour is an infinity.
  add(NumberFormat::kSingle, {FL::max(), -FL::max(), FL::min(), FL::denorm_min(), -FL::denorm_min(), 0.0f, -0.0f,
                              std::nextafterf(1, 0), std::nextafterf(1, 2), std::nextafterf(FL::min(), 0), 1.0f,
                              1024.0f, std::nextafterf(1024, 0), -1024.0f, 0.1f, -9.5f, 1e-9f});
  add(NumberFormat::kDouble, {DL::max(), -DL::max(), DL::min(), DL::denorm_min(), 0.0, -0.0, std::nextafter(1.0, 0.0),
                              std::nextafter(1.0, 2.0), std::nextafter(DL::min(), 0.0), 0x1p-1000, -0x1p300, 0.1,
                              1e-9, 15.403682708740234375});
  // Around 2^64 the spacing passes from 1 to 2. 2^-16000 and 2^16000 lie far outside the range of
  // double, so a detour through double would show here.
  add(NumberFormat::kExtended, {XL::max(), -XL::max(), XL::min(), XL::denorm_min(), -XL::denorm_min(), Extended(0),
                                -Extended(0), NextTowardZero(Extended(1)), NextAwayFromZero(Extended(1)),
                                NextTowardZero(XL::min()), Pow2(-16000), NextTowardZero(Pow2(64)), Pow2(64),
                                Extended(1) / 3, -Extended(2) / 3, Pow2(16000), XL::infinity(), -XL::infinity(),
                                XL::quiet_NaN()});
  // Infinity and NaN once more in single, where the encoding has 8 hex digits.
  add(NumberFormat::kSingle, {Extended(FL::infinity()), Extended(FL::quiet_NaN())});
  return cases;
}

TEST(NumberAnatomy, ExtremesOfEachFormat) {
  for (const Case& c : Extremes()) ExpectAsModelled(c);
}

TEST(NumberAnatomy, CommaSeparatorAndSignsInEveryText) {
  // The double literal is widened, so the value has double's bits and the neighbours are those of
  // a double.
  ExpectAsModelled({Extended(-0.1), NumberFormat::kDouble}, U',', ",");
  // This separator takes two bytes in UTF-8, so code that counts on a single byte would fail. One
  // third also brings long texts and a negative sign.
  ExpectAsModelled({-Extended(1) / 3, NumberFormat::kExtended}, U'\u066B', "\u066B");
}

// Whole anatomies a reader can check by hand.
TEST(NumberAnatomy, TenthInDouble) {
  const NumberAnatomy a = AnatomyOf(Extended(0.1), NumberFormat::kDouble, U'.');
  EXPECT_EQ(a.numberClass, NumberClass::kNormal);
  EXPECT_FALSE(a.negative);
  EXPECT_EQ(a.exact, "0.1000000000000000055511151231257827021181583404541015625");
  // The bias of double is 1023, and 1019 - 1023 = -4: 0.1 lies between 2^-4 = 0.0625 and 2^-3 =
  // 0.125.
  EXPECT_EQ(a.biasedExponent, 1019);
  EXPECT_EQ(a.exponent, -4);
  EXPECT_EQ(a.significand, "1.1001100110011001100110011001100110011001100110011010");
  EXPECT_FALSE(a.integerBitStored);
  EXPECT_EQ(a.encoding, "3FB999999999999A");
  EXPECT_EQ(a.below, "0.09999999999999999167332731531132594682276248931884765625");
  EXPECT_EQ(a.above, "0.10000000000000001942890293094023945741355419158935546875");
  // Both neighbours lie in the same binade, so both spacings are 2^(-4 - 52) = 2^-56.
  EXPECT_EQ(a.spacingBelow, "1.387778780781445675529539585113525390625E-17");
  EXPECT_EQ(a.spacingAbove, "1.387778780781445675529539585113525390625E-17");
  EXPECT_EQ(a.valueText, "0.1");
  EXPECT_EQ(a.textError, "-5.5511151231257827021181583404541015625E-18");
  EXPECT_EQ(a.textRelativeError.text.substr(0, 17), "-5.55111512312578");
  EXPECT_TRUE(a.textRelativeError.cut);
}

TEST(NumberAnatomy, SmallestSingleSubnormalAndOneInExtended) {
  const NumberAnatomy tiny = AnatomyOf(Extended(std::numeric_limits<float>::denorm_min()), NumberFormat::kSingle, U'.');
  EXPECT_EQ(tiny.numberClass, NumberClass::kSubnormal);
  // A subnormal has biased exponent 0 but the exponent of the smallest normal value, -126. With
  // the significand's last place at 2^-23 that makes 2^-149.
  EXPECT_EQ(tiny.biasedExponent, 0);
  EXPECT_EQ(tiny.exponent, -126);
  EXPECT_EQ(tiny.significand, "0.00000000000000000000001");
  EXPECT_EQ(tiny.encoding, "00000001");
  EXPECT_EQ(tiny.below, "0");
  EXPECT_EQ(tiny.exact, "1.40129846432481707092372958328991613128026194187651577175706828388979108268586060148663818836212158203125E-45");

  const NumberAnatomy one = AnatomyOf(Extended(1), NumberFormat::kExtended, U'.');
  EXPECT_EQ(one.exact, "1");
  // Extended stores its integer bit, which is the leading 8 after the exponent 3FFF.
  EXPECT_EQ(one.encoding, "3FFF8000000000000000");
  EXPECT_EQ(one.significand, "1." + std::string(63, '0'));
  EXPECT_TRUE(one.integerBitStored);
  // One is a power of two, so the spacing below, 2^-64, is half the spacing above, 2^-63.
  EXPECT_EQ(one.spacingBelow, "5.42101086242752217003726400434970855712890625E-20");
  EXPECT_EQ(one.spacingAbove, "1.08420217248550443400745280086994171142578125E-19");
  EXPECT_EQ(one.textError, "0");

  const NumberAnatomy inf = AnatomyOf(-std::numeric_limits<Extended>::infinity(), NumberFormat::kDouble, U'.');
  EXPECT_EQ(inf.numberClass, NumberClass::kInfinity);
  EXPECT_EQ(inf.exact, "-INF");
  EXPECT_EQ(inf.encoding, "FFF0000000000000");
  EXPECT_EQ(inf.biasedExponent, 2047);
}

TEST(NumberAnatomy, ExtendedSubnormalsHaveEveryDigit) {
  const NumberAnatomy a = AnatomyOf(std::numeric_limits<Extended>::denorm_min(), NumberFormat::kExtended, U'.');
  EXPECT_EQ(a.numberClass, NumberClass::kSubnormal);
  EXPECT_EQ(a.exponent, -16382);
  // The shown text is 0, so the whole value is lost and the relative error is (0 - v) / v = -1.
  EXPECT_EQ(a.valueText, "0");
  EXPECT_EQ(a.textRelativeError.text, "-1");
  // The text is too long to spell out, so only its first digits and its end with the exponent are
  // compared.
  EXPECT_EQ(a.exact.substr(0, 8), "3.645199");
  EXPECT_EQ(a.exact.substr(a.exact.size() - 9), "125E-4951");
}

}  // namespace

// Value text against the plain truth for the documented examples, and against the
// stepwise exact model everywhere else.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "exact_conversions.h"
#include "extended_bits.h"
#include "numeric/precision.h"
#include "numeric/value_text.h"
#include "random_inputs.h"
#include "text/utf8.h"

namespace {

exact::Number Nearest(const char* decimal) { return exact::Round(mpq_class(decimal, 10)); }
exact::Number Nearest(const mpq_class& value) { return exact::Round(value); }
mpq_class TenTo(long p) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(p)));
  return p >= 0 ? mpq_class(power) : mpq_class(1, power);
}

void ExpectTextMatchesModel(Extended v, char32_t separator = U'.') {
  ASSERT_EQ(ValueText(v, separator), exact::ValueText(Exact(v), Utf8(separator))) << HexOf(v);
}

struct DocumentedText {
  const char* what;
  exact::Number value;
  const char* text;
};

void PrintTo(const DocumentedText& c, std::ostream* os) { *os << c.what; }

class DocumentedExamples : public testing::TestWithParam<DocumentedText> {};

TEST_P(DocumentedExamples, ShowAsDocumented) {
  const Extended v = ToExtended(GetParam().value);
  EXPECT_EQ(ValueText(v, U'.'), GetParam().text);
  EXPECT_EQ(exact::ValueText(GetParam().value, "."), GetParam().text) << "the model disagrees with the documented text";
}

INSTANTIATE_TEST_SUITE_P(
    ValueText, DocumentedExamples,
    testing::Values(
        DocumentedText{"2^-22, a tie at the 16th digit, goes up", exact::PowerOfTwo(-22), "2.38418579101563E-7"},
        DocumentedText{"2^-13, the last fixed power of two", exact::PowerOfTwo(-13), "0.0001220703125"},
        DocumentedText{"2^-14, the first scientific one", exact::PowerOfTwo(-14), "6.103515625E-5"},
        DocumentedText{"10^15", Nearest("1000000000000000"), "1E15"},
        DocumentedText{"10^15 - 1", Nearest("999999999999999"), "999999999999999"},
        DocumentedText{"10^15 - 1/2 carries to 10^15", Nearest("1999999999999999/2"), "1E15"},
        DocumentedText{"10^-4", Nearest(TenTo(-4)), "0.0001"},
        DocumentedText{"just below 10^-4, carried up", Nearest(TenTo(-4) * mpq_class("19999999999999999/20000000000000000")), "0.0001"},
        DocumentedText{"15 nines below 10^-4", Nearest(TenTo(-4) * mpq_class("999999999999999/1000000000000000")), "9.99999999999999E-5"},
        DocumentedText{"one half", Nearest("1/2"), "0.5"},
        DocumentedText{"minus three halves", Nearest("-3/2"), "-1.5"},
        DocumentedText{"one", exact::Integer(1), "1"},
        DocumentedText{"1E-5", Nearest(TenTo(-5)), "1E-5"},
        DocumentedText{"2.5E-7", Nearest(TenTo(-7) * mpq_class(5, 2)), "2.5E-7"},
        DocumentedText{"a whole number with 18 digits", exact::Integer(mpz_class("123456789012345678")), "1.23456789012346E17"},
        DocumentedText{"one third", Nearest("1/3"), "0.333333333333333"},
        DocumentedText{"two thirds", Nearest("2/3"), "0.666666666666667"},
        DocumentedText{"smallest single subnormal, widened", exact::PowerOfTwo(-149), "1.40129846432482E-45"},
        DocumentedText{"smallest double subnormal, widened", exact::PowerOfTwo(-1074), "4.94065645841247E-324"},
        DocumentedText{"largest single", exact::Round(false, (mpz_class(1) << 24) - 1, 1, 104), "3.40282346638529E38"},
        DocumentedText{"largest double", exact::Round(false, (mpz_class(1) << 53) - 1, 1, 971), "1.79769313486232E308"},
        DocumentedText{"largest extended", exact::Round(false, (mpz_class(1) << 64) - 1, 1, 16320), "1.18973149535723E4932"},
        DocumentedText{"smallest normal extended", exact::PowerOfTwo(-16382), "3.36210314311209E-4932"},
        DocumentedText{"largest extended subnormal", exact::Round(false, (mpz_class(1) << 63) - 1, 1, -16445), "0"},
        DocumentedText{"smallest extended subnormal", exact::PowerOfTwo(-16445), "0"},
        DocumentedText{"zero", exact::Integer(0), "0"}));

TEST(ValueText, PlainTruthOfTheTieExample) {
  // 2^-22 = 2.384185791015625E-7 exactly: its 16th digit is a 5 followed by nothing.
  const exact::Decimal truth = exact::ExactDecimal(exact::PowerOfTwo(-22));
  EXPECT_EQ(truth.digits, "2384185791015625");
  EXPECT_EQ(truth.exponent, -6);
}

TEST(ValueText, SpecialValues) {
  constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
  EXPECT_EQ(ValueText(0.0L, U'.'), "0");
  EXPECT_EQ(ValueText(-0.0L, U'.'), "0");
  EXPECT_EQ(ValueText(-std::numeric_limits<Extended>::denorm_min(), U'.'), "0");
  EXPECT_EQ(ValueText(kInf, U'.'), "INF");
  EXPECT_EQ(ValueText(-kInf, U'.'), "-INF");
  EXPECT_EQ(ValueText(std::numeric_limits<Extended>::quiet_NaN(), U'.'), "NAN");
  EXPECT_EQ(ValueText(-std::numeric_limits<Extended>::quiet_NaN(), U'.'), "NAN");
  EXPECT_EQ(ValueText(std::numeric_limits<Extended>::signaling_NaN(), U','), "NAN");
}

// Every power of ten in range and its two neighbours: the estimate, the 10^18 division
// and the 10^17 rescale all meet here, as do the fixed/scientific borders 10^-4 and 10^15.
TEST(ValueText, PowersOfTenAndTheirNeighboursMatchTheModel) {
  for (long p = -4950; p <= 4932; ++p) {
    const Extended v = ToExtended(Nearest(TenTo(p)));
    if (v == 0 || IsInfinite(v)) continue;
    for (Extended x : {v, NextTowardZero(v), NextAwayFromZero(v)}) ExpectTextMatchesModel(x);
  }
}

// 9.99999999999999 95 * 10^p rounds through the 18 digits into a carry out of the first.
TEST(ValueText, CarriesOutOfTheFirstDigitMatchTheModel) {
  for (long p = -4940; p <= 4930; p += 7) {
    const Extended v = ToExtended(Nearest(TenTo(p) * mpq_class("1999999999999999/200000000000000")));
    for (Extended x : {v, NextTowardZero(v), NextAwayFromZero(v)}) ExpectTextMatchesModel(x);
  }
}

// Decimals whose 16th digit is an exact 5: the nearest extended lies just above or below,
// the 18 digits end in 499, 500 or 501, and the 15-digit rounding must go up on a tie.
TEST(ValueText, TiesAtTheSixteenthDigitMatchTheModel) {
  Random rng(16);
  std::uniform_int_distribution<long> exponent(-4930, 4915);
  for (int i = 0; i < 3000; ++i) {
    const long p = i % 3 == 0 ? exponent(rng) : (i % 60) - 30;
    ExpectTextMatchesModel(ToExtended(NearestToDecimalTie(rng, 16, p)));
  }
}

// Below 2^-680 the decimal estimate can be one too high; every binary exponent where the
// smallest value of its binade shows this goes through the rescale of |v|.
TEST(ValueText, ValuesWhereTheEstimateIsOneTooHighMatchTheModel) {
  int found = 0;
  for (long e2 = -16382; e2 <= 16383; ++e2) {
    const long estimate = static_cast<long>(std::floor(static_cast<double>(e2 * 19728) / 65536)) + 1;  // exact in double
    const mpq_class v = e2 >= 0 ? mpq_class(mpz_class(1) << e2) : mpq_class(1, mpz_class(1) << -e2);
    if (v >= TenTo(estimate - 1)) continue;
    EXPECT_LT(e2, -680) << "the estimate is too high only below 2^-680";
    ++found;
    ExpectTextMatchesModel(ToExtended(exact::PowerOfTwo(e2)));
    ExpectTextMatchesModel(ToExtended(exact::Round(false, 3, 2, e2)));
  }
  EXPECT_GT(found, 0);
}

// Subnormal singles and doubles are normal extended values once widened, and show digits.
TEST(ValueText, WidenedSubnormalsMatchTheModel) {
  Random rng(149);
  for (int i = 0; i < 2000; ++i) {
    const std::uint64_t bits = rng();
    ExpectTextMatchesModel(Widen(std::bit_cast<Single>(static_cast<std::uint32_t>(bits & 0x807FFFFF))));
    ExpectTextMatchesModel(Widen(std::bit_cast<Double>(bits & 0x800FFFFFFFFFFFFF)));
  }
}

TEST(ValueText, RandomPatternsMatchTheModel) {
  Random rng(80);
  for (int i = 0; i < 20000; ++i) ExpectTextMatchesModel(ExtendedOf(RandomPattern(rng)));
}

std::size_t CharacterCount(const std::string& utf8) {
  std::size_t count = 0;
  for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

// The separator is written as one character, in UTF-8, and nowhere else changes.
TEST(ValueText, SeparatorsAndLength) {
  Random rng(23);
  for (int i = 0; i < 2000; ++i) {
    const Extended v = ExtendedOf(RandomPattern(rng));
    const std::string dot = ValueText(v, U'.');
    EXPECT_LE(dot.size(), 23u) << dot;
    for (char32_t separator : {U',', U'\u066B', U'\u00B7'}) {
      std::string expected = dot;
      if (const auto at = dot.find('.'); at != std::string::npos) expected.replace(at, 1, Utf8(separator));
      const std::string text = ValueText(v, separator);
      EXPECT_EQ(text, expected);
      EXPECT_LE(CharacterCount(text), 23u) << text;
    }
  }
  EXPECT_EQ(ValueText(-0.5L, U'\u066B'), "-0\u066B5");
  EXPECT_EQ(ValueText(-1.2345678901234567e-300L, U'\u066B'), "-1\u066B23456789012346E-300");
  EXPECT_EQ(ValueText(-1.2345678901234567e-4000L, U'.'), "-1.23456789012346E-4000");  // 23, the longest form
}

}  // namespace

// Number reading: the syntax, where and why a refused text stops, the nearest value where
// it is promised, and the stepwise exact model everywhere else.
#include <gtest/gtest.h>

#include <cmath>

#include "exact_conversions.h"
#include "extended_bits.h"
#include "numeric/fp_setting.h"
#include "numeric/number_reading.h"
#include "numeric/value_text.h"
#include "random_inputs.h"
#include "text/utf8.h"

namespace {

// The product's reading as an 80-bit pattern, or "invalid"; a text read is read whole.
std::string ProductReading(const std::string& text, char32_t separator) {
  const NumberReading reading = ReadNumber(text, separator);
  if (reading.status != ReadingStatus::kRead) {
    EXPECT_LE(reading.stop, text.size()) << text;
    return "invalid";
  }
  EXPECT_EQ(reading.stop, text.size()) << text;
  return HexOf(reading.value);
}

std::string ModelReading(const std::string& text, char32_t separator) {
  const auto value = exact::ReadNumber(text, Utf8(separator));
  return value ? exact::Hex(exact::ToPattern(*value)) : "invalid";
}

std::string NearestPattern(const mpq_class& value, bool negative) {
  exact::Number x = exact::Round(value);
  x.negative = negative;
  return exact::Hex(exact::ToPattern(x));
}

struct ReadingCase {
  const char* text;
  char32_t separator;
  const char* value;  // exact decimal value as a rational; nullptr when refused
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
  *os << "'";
  for (const char* p = c.text; *p; ++p) *os << (*p == '\t' ? std::string("\\t") : std::string(1, *p));
  *os << "'";
  if (c.separator != U'.') *os << " with " << Utf8(c.separator);
}

class ReadingSyntax : public testing::TestWithParam<ReadingCase> {};

TEST_P(ReadingSyntax, ReadsTheNearestValueOrRefuses) {
  const ReadingCase& c = GetParam();
  const std::string read = ProductReading(c.text, c.separator);
  EXPECT_EQ(read, ModelReading(c.text, c.separator));
  if (c.value == nullptr) {
    EXPECT_EQ(read, "invalid");
  } else {
    const bool negative = c.value[0] == '-';
    EXPECT_EQ(read, NearestPattern(mpq_class(negative ? c.value + 1 : c.value, 10), negative));
  }
}

INSTANTIATE_TEST_SUITE_P(
    NumberReading, ReadingSyntax,
    testing::Values(
        ReadingCase{"12", U'.', "12"}, ReadingCase{"  12  ", U'.', "12"}, ReadingCase{"\t12", U'.', nullptr},
        ReadingCase{"12\t", U'.', nullptr}, ReadingCase{"+5", U'.', "5"}, ReadingCase{"-5", U'.', "-5"},
        ReadingCase{"+", U'.', nullptr}, ReadingCase{"-", U'.', nullptr}, ReadingCase{"", U'.', nullptr},
        ReadingCase{"   ", U'.', nullptr}, ReadingCase{"5.", U'.', "5"}, ReadingCase{".5", U'.', "1/2"},
        ReadingCase{".", U'.', "0"}, ReadingCase{"-.", U'.', "-0"}, ReadingCase{"-0", U'.', "-0"},
        ReadingCase{"E5", U'.', nullptr}, ReadingCase{".E5", U'.', "0"}, ReadingCase{"1E", U'.', "1"},
        ReadingCase{"1E+", U'.', "1"}, ReadingCase{"1e-", U'.', "1"}, ReadingCase{"1e5", U'.', "100000"},
        ReadingCase{"1E+5", U'.', "100000"}, ReadingCase{"-2.5E-3", U'.', "-1/400"},
        ReadingCase{"1E0000000000005", U'.', "100000"}, ReadingCase{"1E-0", U'.', "1"},
        ReadingCase{"00012.5000", U'.', "25/2"}, ReadingCase{"1E27", U'.', "1000000000000000000000000000"},
        ReadingCase{"9999999999999999999", U'.', "9999999999999999999"},
        ReadingCase{"0.1", U'.', "1/10"}, ReadingCase{"1.0e-9", U'.', "1/1000000000"},
        ReadingCase{"-9.5", U'.', "-19/2"}, ReadingCase{"-9.5", U',', nullptr},
        ReadingCase{"1,5", U',', "3/2"}, ReadingCase{"1,5", U'.', nullptr}, ReadingCase{"1.5", U',', nullptr},
        ReadingCase{"1\u066B5", U'\u066B', "3/2"}, ReadingCase{"\u066B5", U'\u066B', "1/2"},
        ReadingCase{"1.5", U'\u066B', nullptr}, ReadingCase{"1\u066B5\u066B", U'\u066B', nullptr},
        ReadingCase{"1,000", U'.', nullptr}, ReadingCase{"1 000", U'.', nullptr},
        ReadingCase{"1.000.000", U'.', nullptr}, ReadingCase{"1..2", U'.', nullptr},
        ReadingCase{"INF", U'.', nullptr}, ReadingCase{"inf", U'.', nullptr}, ReadingCase{"NAN", U'.', nullptr},
        ReadingCase{"0x10", U'.', nullptr}, ReadingCase{"--1", U'.', nullptr}, ReadingCase{"+-1", U'.', nullptr},
        ReadingCase{"- 1", U'.', nullptr}, ReadingCase{"1 2", U'.', nullptr}, ReadingCase{"12abc", U'.', nullptr},
        ReadingCase{"abc", U'.', nullptr}, ReadingCase{"1E5E5", U'.', nullptr}, ReadingCase{"1E+-5", U'.', nullptr},
        ReadingCase{"1E 5", U'.', nullptr}, ReadingCase{"1 E5", U'.', nullptr}, ReadingCase{"1E5.", U'.', nullptr},
        ReadingCase{"0E4999", U'.', "0"}));

// Exponents where the 500 limit on reading digits, the table splits and the extended
// range meet; the values come from the stepwise model, not the nearest one.
TEST(NumberReading, LargeExponentsFollowTheModel) {
  const char* texts[] = {"1E499",  "1E500",  "1E4999", "1E5000", "1E-4999", "1E-5000", "1E4932", "1E4931",
                         "1.18973149535723E4932", "1.18973149535724E4932", "3.36210314311209E-4932",
                         "1E-4940", "1E-4950", "1E-4951", "4E-4951", "2E-4951", "-1E-4999", "123E-4952",
                         "0.001E4934", "1000E4929", "5000", "49999E4", "1E5001", "1E05000", "1e4990",
                         "18446744073709551615", "18446744073709551616", "184467440737095516150000",
                         "0.000000000000000000000000000001", "1234567890123456789012345678901234567890"};
  for (const char* text : texts) {
    EXPECT_EQ(ProductReading(text, U'.'), ModelReading(text, U'.')) << text;
  }
  // Fraction digits far beyond the exponent's reach still count in the net scale.
  const std::string zeros(4990, '0');
  for (const std::string& text : {"0." + zeros + "1E4999", "0." + zeros + zeros + "1E4999", "-0." + zeros + "25e+4990",
                                 "1" + zeros + "." + zeros + "E-4999"}) {
    EXPECT_EQ(ProductReading(text, U'.'), ModelReading(text, U'.')) << text.size() << " characters";
  }
  EXPECT_EQ(ProductReading("0." + zeros + "1E4999", U'.'), HexOf(1e8L));
  EXPECT_EQ(ProductReading("1E5000", U'.'), "invalid");  // the fourth digit is left over
  EXPECT_EQ(ProductReading("1E4999", U'.'), "invalid");  // overflows extended
  EXPECT_EQ(ProductReading("-1E-4999", U'.'), "80000000000000000000");  // underflows to -0
}

// Up to 19 digits the accumulator stays an exact integer; from 20 on its steps round.
// The count covers the digits on both sides of the separator, leading zeros included.
TEST(NumberReading, NineteenAndTwentyDigitsOnEitherSideOfTheSeparator) {
  const char* texts[] = {"9999999999999999999",   "99999999999999999999",  "999999999.9999999999",
                         "9999999999.999999999",  "9999999999.9999999999", ".9999999999999999999",
                         ".99999999999999999999", "0000000000000000001",   "00000000000000000001",
                         "00000000000000000000000000000012345678901234567890123", "1844674407370955161.5",
                         "18446744073709551.6155", "12345678.12345678901E5", "-99999999999999999999E-20"};
  for (const std::string text : texts) {
    EXPECT_EQ(ProductReading(text, U'.'), ModelReading(text, U'.')) << text;
    if (const auto at = text.find('.'); at != std::string::npos) {  // a separator of two bytes
      const std::string wide = std::string(text).replace(at, 1, "\u066B");
      EXPECT_EQ(ProductReading(wide, U'\u066B'), ModelReading(text, U'.')) << wide;
    }
  }
}

// Where reading stops (bytes read) and why, as std::from_chars tells it: at the first
// byte that is no part of a number, at the exponent digit it no longer takes, or at the
// end of a number beyond extended.
TEST(NumberReading, WhereAndWhyReadingStops) {
  struct StopCase {
    std::string text;
    char32_t separator;
    ReadingStatus status;
    std::size_t stop;
  };
  const std::string million(1'000'000, '7');
  const StopCase cases[] = {
      {"1.5", U'.', ReadingStatus::kRead, 3},
      {"  12  ", U'.', ReadingStatus::kRead, 6},
      {"1\u066B5", U'\u066B', ReadingStatus::kRead, 4},
      {"", U'.', ReadingStatus::kNotANumber, 0},
      {"   ", U'.', ReadingStatus::kNotANumber, 3},
      {"  x  ", U'.', ReadingStatus::kNotANumber, 2},
      {" -x", U'.', ReadingStatus::kNotANumber, 2},
      {"\t1", U'.', ReadingStatus::kNotANumber, 0},
      {"abc", U'.', ReadingStatus::kNotANumber, 0},
      {"12abc", U'.', ReadingStatus::kNotANumber, 2},
      {"1,5", U'.', ReadingStatus::kNotANumber, 1},
      {"1 2", U'.', ReadingStatus::kNotANumber, 2},
      {"1E5.", U'.', ReadingStatus::kNotANumber, 3},
      {"1\u066B5\u066B", U'\u066B', ReadingStatus::kNotANumber, 4},
      {"1E5000", U'.', ReadingStatus::kOutOfRange, 5},
      {"1E-50000", U'.', ReadingStatus::kOutOfRange, 6},
      {"1E4999", U'.', ReadingStatus::kOutOfRange, 6},
      {million, U'.', ReadingStatus::kOutOfRange, million.size()},
  };
  for (const StopCase& c : cases) {
    const NumberReading reading = ReadNumber(c.text, c.separator);
    EXPECT_EQ(reading.status, c.status) << "'" << c.text.substr(0, 20) << "'";
    EXPECT_EQ(reading.stop, c.stop) << "'" << c.text.substr(0, 20) << "'";
  }
}

TEST(NumberReading, LeavesTheFloatingPointSettingInForce) {
  ApplyFloatingPointSetting();
  for (const char* text : {"1E4999", "1E-4999", "1.5", "x"}) {
    ReadNumber(text, U'.');
    EXPECT_TRUE(FloatingPointSettingInForce()) << text;
  }
}

// Up to 19 significant digits and a net scale within 10^-27 to 10^27: one exact product
// or quotient, so the value read is the extended value nearest to the decimal.
TEST(NumberReading, ShortDecimalsReadAsTheNearestExtended) {
  Random rng(19);
  std::uniform_int_distribution<int> digits(1, 19), scale(-27, 27);
  for (int i = 0; i < 20000; ++i) {
    const std::string separator = i % 5 == 0 ? "," : ".";
    const DecimalText t = RandomDecimalText(rng, digits(rng), scale(rng), separator);
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(t.netScale)));
    const mpq_class value = t.netScale >= 0 ? mpq_class(t.digits * power) : mpq_class(t.digits, power);
    ASSERT_EQ(ProductReading(t.text, static_cast<char32_t>(separator[0])), NearestPattern(value, t.negative)) << "'" << t.text << "'";
  }
}

// Long digit strings and scales across the whole range: overflow refused, underflow to
// subnormals and zero, each step rounded as the model rounds it.
TEST(NumberReading, LongAndFarDecimalsFollowTheModel) {
  Random rng(4999);
  std::uniform_int_distribution<int> digits(1, 60);
  std::uniform_int_distribution<long> scale(-5100, 5000);
  for (int i = 0; i < 5000; ++i) {
    const DecimalText t = RandomDecimalText(rng, digits(rng), scale(rng), ".");
    ASSERT_EQ(ProductReading(t.text, U'.'), ModelReading(t.text, U'.')) << "'" << t.text << "'";
  }
}

// Values at the two ends of the range: into the subnormals, where each division rounds
// to the coarser subnormal grid, and up to the overflow boundary near 1.19E4932.
TEST(NumberReading, EdgesOfTheRangeFollowTheModel) {
  Random rng(16445);
  std::uniform_int_distribution<int> digits(1, 40), belowSmallest(-2, 22), belowLargest(-1, 2);
  for (int i = 0; i < 4000; ++i) {
    const int count = digits(rng);
    const long scale = i % 2 == 0 ? -4932 - count - belowSmallest(rng) : 4932 - count - belowLargest(rng);
    const DecimalText t = RandomDecimalText(rng, count, scale, ".");
    ASSERT_EQ(ProductReading(t.text, U'.'), ModelReading(t.text, U'.')) << "'" << t.text << "'";
  }
}

TEST(NumberReading, NearMissTextsFollowTheModel) {
  Random rng(404);
  for (int i = 0; i < 10000; ++i) {
    const char32_t separator = i % 3 == 0 ? U'\u066B' : U'.';
    const std::string text = RandomNearNumberText(rng, Utf8(separator));
    ASSERT_EQ(ProductReading(text, separator), ModelReading(text, separator)) << "'" << text << "'";
  }
}

// A million digits: the accumulator takes every one of them, so a million-digit value
// overflows however it is scaled, while a million zeros read as nothing.
TEST(NumberReading, MillionDigitTexts) {
  const std::string million(1'000'000, '0');
  EXPECT_EQ(ProductReading("0." + million + "1", U'.'), "00000000000000000000");
  EXPECT_EQ(ProductReading("-0." + million + "1", U'.'), "80000000000000000000");
  EXPECT_EQ(ProductReading(million + "1.5", U'.'), NearestPattern(mpq_class(3, 2), false));
  EXPECT_EQ(ProductReading("0.1" + million, U'.'), "invalid");
  EXPECT_EQ(ProductReading("1" + million, U'.'), "invalid");
  EXPECT_EQ(ProductReading("1" + million + "E-1000000", U'.'), "invalid");
  std::string digits(1'000'000, '7');
  EXPECT_EQ(ProductReading("0." + digits, U'.'), "invalid");
  EXPECT_EQ(ProductReading(digits, U'.'), "invalid");
}

}  // namespace

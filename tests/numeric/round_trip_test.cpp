// A shown value, read back and shown again, shows the same text: reading is within a
// few units of 2^-64 of the 15-digit decimal, far too little to move its 15 digits.
#include <gtest/gtest.h>

#include "extended_bits.h"
#include "numeric/number_reading.h"
#include "numeric/value_text.h"
#include "random_inputs.h"

namespace {

// Magnitudes from 2^-16280 (about 1E-4901) to 2^16380: near the smallest normal the
// 15-digit text of a value can lie below 2^-16382 and read back as a subnormal, "0".
constexpr int kLowestBiased = 0x3FFF - 16280;
constexpr int kHighestBiased = 0x3FFF + 16380;

TEST(RoundTrip, TextReadBackShowsTheSameText) {
  Random rng(15);
  for (int i = 0; i < 10000; ++i) {
    const char32_t separator = i % 4 == 0 ? U'\u066B' : i % 4 == 1 ? U',' : U'.';
    const Extended v = ExtendedOf(RandomNormal(rng, kLowestBiased, kHighestBiased));
    const std::string text = ValueText(v, separator);
    ASSERT_EQ(ValueText(ReadNumber(text, separator).value, separator), text) << HexOf(v);
  }
}

TEST(RoundTrip, ExtremesOfTheRange) {
  for (const char* text : {"1.18973149535723E4932", "1E-4900", "0.0001", "1E15", "999999999999999",
                           "9.99999999999999E-5", "-0.5", "0", "1.40129846432482E-45"}) {
    EXPECT_EQ(ValueText(ReadNumber(text, U'.').value, U'.'), text);
  }
}

}  // namespace

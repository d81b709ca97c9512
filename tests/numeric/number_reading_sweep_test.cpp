// Long sweeps of number reading against the exact model and the nearest value, and of
// the round trip through value text (ctest label `sweep`).
#include <gtest/gtest.h>

#include "exact_conversions.h"
#include "extended_bits.h"
#include "numeric/number_reading.h"
#include "numeric/value_text.h"
#include "random_inputs.h"

namespace {

// The count is for one chunk; the tests scale it, and each runs once for every chunk.
constexpr int kPerChunk = 500'000;

// Gives the bits as hex, or "invalid" for a refusal, in the same form as ModelReading, so the two
// can be compared as strings.
std::string ProductReading(const std::string& text, char32_t separator) {
  const NumberReading reading = ReadNumber(text, separator);
  return reading.status == ReadingStatus::kRead ? HexOf(reading.value) : "invalid";
}

std::string ModelReading(const std::string& text, const std::string& separator) {
  const auto value = exact::ReadNumber(text, separator);
  return value ? exact::Hex(exact::ToPattern(*value)) : "invalid";
}

class NumberReadingSweep : public testing::TestWithParam<int> {};

TEST_P(NumberReadingSweep, ShortDecimalsReadAsTheNearestExtended) {
  // The seed bases lie a thousand apart and the chunk number is added, so no two tests or chunks
  // share a seed.
  Random rng(3'000 + static_cast<unsigned>(GetParam()));
  // Nineteen digits stay below 2^64, and 10^27 is exact in extended because 5^27 is below 2^63.
  // One multiplication or division of such operands rounds only once, which makes the nearest
  // value a fair demand.
  std::uniform_int_distribution<int> digits(1, 19), scale(-27, 27);
  for (int i = 0; i < kPerChunk; ++i) {
    const DecimalText t = RandomDecimalText(rng, digits(rng), scale(rng), ".");
    mpz_class power;
    // The power is built from the scale's size; its sign then decides between multiplying and
    // dividing: digits 125 at scale -2 are 125/100.
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(t.netScale)));
    exact::Number nearest = exact::Round(t.netScale >= 0 ? mpq_class(t.digits * power) : mpq_class(t.digits, power));
    // Rounding to nearest is symmetric, so the magnitude is rounded first and the sign set
    // afterwards.
    nearest.negative = t.negative;
    ASSERT_EQ(ProductReading(t.text, U'.'), exact::Hex(exact::ToPattern(nearest))) << "'" << t.text << "'";
  }
}

TEST_P(NumberReadingSweep, AnyDecimalFollowsTheModel) {
  Random rng(4'000 + static_cast<unsigned>(GetParam()));
  std::uniform_int_distribution<int> digits(1, 80);
  // The scales reach past both ends of the range, about 10^-4951 and 10^4932, so overflow and
  // underflow are covered too.
  std::uniform_int_distribution<long> scale(-5150, 5000);
  for (int i = 0; i < kPerChunk / 2; ++i) {
    const std::string text = i % 4 == 0 ? RandomNearNumberText(rng, ".") : RandomDecimalText(rng, digits(rng), scale(rng), ".").text;
    ASSERT_EQ(ProductReading(text, U'.'), ModelReading(text, ".")) << "'" << text << "'";
  }
}

TEST_P(NumberReadingSweep, EdgesOfTheRangeFollowTheModel) {
  Random rng(6'000 + static_cast<unsigned>(GetParam()));
  std::uniform_int_distribution<int> digits(1, 40), belowSmallest(-2, 22), belowLargest(-1, 2);
  for (int i = 0; i < kPerChunk / 2; ++i) {
    const int count = digits(rng);
    // The digit count is subtracted so that the value's size, not its scale, lands at the edge: 5
    // digits with belowSmallest 3 give scale -4940, a value below 10^-4935. Even turns go through
    // the subnormals and under them, odd ones around the largest value.
    const long scale = i % 2 == 0 ? -4932 - count - belowSmallest(rng) : 4932 - count - belowLargest(rng);
    const std::string text = RandomDecimalText(rng, count, scale, ".").text;
    ASSERT_EQ(ProductReading(text, U'.'), ModelReading(text, ".")) << "'" << text << "'";
  }
}

TEST_P(NumberReadingSweep, TextReadBackShowsTheSameText) {
  Random rng(5'000 + static_cast<unsigned>(GetParam()));
  for (int i = 0; i < 4 * kPerChunk; ++i) {
    // The biased exponents run from 103 to 32763, short of both ends, so no subnormals are drawn.
    const Extended v = ExtendedOf(RandomNormal(rng, 0x3FFF - 16280, 0x3FFF + 16380));
    const std::string text = ValueText(v, U'.');
    // Texts are compared, not bits: the text holds fewer digits than the value, so reading it back
    // may give a neighbouring number.
    ASSERT_EQ(ValueText(ReadNumber(text, U'.').value, U'.'), text) << HexOf(v);
  }
}

// The range excludes its end, so the chunks are 0 to 3; the number only changes the seed.
INSTANTIATE_TEST_SUITE_P(Chunk, NumberReadingSweep, testing::Range(0, 4));

}  // namespace

// Long sweeps of value text against the exact model (ctest label `sweep`). Each chunk
// has its own seed, so a failure names its chunk and its 80-bit pattern.
#include <gtest/gtest.h>

#include "exact_conversions.h"
#include "extended_bits.h"
#include "numeric/value_text.h"
#include "random_inputs.h"

namespace {

constexpr int kPerChunk = 2'000'000;

class ValueTextSweep : public testing::TestWithParam<int> {};

TEST_P(ValueTextSweep, RandomPatternsMatchTheModel) {
  Random rng(1'000 + static_cast<unsigned>(GetParam()));
  for (int i = 0; i < kPerChunk; ++i) {
    const exact::Pattern p = RandomPattern(rng);
    ASSERT_EQ(ValueText(ExtendedOf(p), U'.'), exact::ValueText(exact::FromPattern(p), ".")) << exact::Hex(p);
  }
}

// Values nearest to decimals of 15 to 18 digits ending in 5: the ties and near-ties of
// both roundings, across the whole exponent range.
TEST_P(ValueTextSweep, NearDecimalTiesMatchTheModel) {
  Random rng(2'000 + static_cast<unsigned>(GetParam()));
  std::uniform_int_distribution<long> exponent(-4945, 4914);
  std::uniform_int_distribution<int> digits(15, 18);
  for (int i = 0; i < kPerChunk / 4; ++i) {
    const exact::Number v = NearestToDecimalTie(rng, digits(rng), i % 2 == 0 ? exponent(rng) : i % 41 - 30);
    ASSERT_EQ(ValueText(ToExtended(v), U'.'), exact::ValueText(v, ".")) << exact::Hex(exact::ToPattern(v));
  }
}

INSTANTIATE_TEST_SUITE_P(Chunk, ValueTextSweep, testing::Range(0, 8));

}  // namespace

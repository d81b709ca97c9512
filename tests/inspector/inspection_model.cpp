/*
 * Works out what an inspection must show by a route of its own, from bit casts and GMP rationals,
 * and compares that with the shown text. ModelFields puts together the exact value, bits, hex and
 * neighbours, and ExpectFieldsAsModelled holds them against an Inspection string by string.
 * ExpectMeasuresAsModelled turns a rounding error into two exact ratios, which ExpectShownAs
 * compares with the short decimals of a table row.
 */
#include "inspection_model.h"

#include <gtest/gtest.h>

#include <bit>
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "exact_rounding.h"
#include "extended_bits.h"

namespace {

std::string Binary(std::uint64_t v, int width) {
  std::string bits;
  // Leading zeros stay, so a field keeps its full width: Binary(5, 4) gives "0101".
  for (int k = width - 1; k >= 0; --k) bits += (v >> k) & 1 ? '1' : '0';
  return bits;
}

// Sign, exponent and significand fields read from the value as the format holds it.
std::string ModelBits(Extended value, NumberFormat format) {
  if (format == NumberFormat::kSingle) {
    const auto b = std::bit_cast<std::uint32_t>(static_cast<float>(value));
    return Binary(b >> 31, 1) + ' ' + Binary((b >> 23) & 0xFF, 8) + ' ' + Binary(b & 0x7FFFFF, 23);
  }
  if (format == NumberFormat::kDouble) {
    const auto b = std::bit_cast<std::uint64_t>(static_cast<double>(value));
    return Binary(b >> 63, 1) + ' ' + Binary((b >> 52) & 0x7FF, 11) + ' ' + Binary(b & 0xFFFFFFFFFFFFFull, 52);
  }
  const exact::Pattern p = PatternOf(value);
  return Binary(p.signExponent >> 15, 1) + ' ' + Binary(p.signExponent & 0x7FFF, 15) + ' ' + Binary(p.significand, 64);
}

// The count of significant digits of a binary fraction m / 2^k (k > 0): those of m * 5^k.
std::string WithLength(const std::string& text, Extended value) {
  const mpq_class v = abs(RationalOfValue(value));
  const mpz_class den = v.get_den();
  // A finite binary value in lowest terms has the denominator 2^k, which takes k + 1 bits. For 3/8
  // that is k = 3, and 3 * 5^3 = 375 gives three digits.
  const auto k = static_cast<unsigned long>(mpz_sizeinbase(den.get_mpz_t(), 2) - 1);
  if (k == 0) return text;
  mpz_class five;
  mpz_ui_pow_ui(five.get_mpz_t(), 5, k);
  const std::size_t digits = mpz_class(v.get_num() * five).get_str().size();
  return digits > 40 ? text + "\n(" + std::to_string(digits) + " significant digits)" : text;
}

}  // namespace

ExpectedFields ModelFields(Extended value, NumberFormat format) {
  const ExpectedAnatomy a = ModelAnatomy(value, format, ".");
  return {WithLength(a.exact, value), ModelBits(value, format), "0x" + a.encoding, a.below, a.above};
}

void ExpectFieldsAsModelled(const Inspection& i, Extended value, NumberFormat format) {
  SCOPED_TRACE(i.Shown);
  const ExpectedFields m = ModelFields(value, format);
  ASSERT_TRUE(i.hasNumber);
  EXPECT_EQ(i.Format, std::string(NameOf(format)));
  EXPECT_EQ(i.ExactValue, m.ExactValue);
  EXPECT_EQ(i.Bits, m.Bits);
  EXPECT_EQ(i.Hex, m.Hex);
  EXPECT_EQ(i.Below, m.Below);
  EXPECT_EQ(i.Above, m.Above);
}

namespace {

// floor(log2 |x|) of a nonzero rational, by comparisons only.
long Log2Floor(const mpq_class& x) {
  // x must not be zero, or the second loop would never end. For 10 the first loop stops at 3, as 8
  // <= 10 < 16.
  const mpq_class a = abs(x);
  long e = 0;
  while (a >= exact::TwoToThe(e + 1)) ++e;
  while (a < exact::TwoToThe(e)) --e;
  return e;
}

void ExpectShownAs(const std::string& text, const mpq_class& value) {
  const std::string approx = "\u2248";
  const bool rounded = text.starts_with(approx);
  const std::string digits = rounded ? text.substr(approx.size()) : text;
  ASSERT_FALSE(digits.empty());
  const double v = value.get_d();
  // Rounding to three digits moves a value by at most 0.5 percent, the worst case being near 1.00.
  EXPECT_NEAR(std::stod(digits), v, 0.005 * std::abs(v)) << text;
  EXPECT_EQ(rounded, exact::DecimalValue(digits) != value) << text;
}

}  // namespace

void ExpectMeasuresAsModelled(const std::string& ulps, const std::string& deltaOverU, const mpq_class& rounded,
                              const mpq_class& exact, NumberFormat format) {
  const exact::Format model = ModelFormat(format);
  ASSERT_NE(exact, 0);
  // Below the normal range the exponent stays at its minimum, so subnormals share one spacing. For
  // 15.4 in single it is 2^(3 - 23) = 2^-20.
  const mpq_class spacing =
      exact::TwoToThe(std::max(Log2Floor(exact), model.minNormalExponent) - (model.significandBits - 1));
  ExpectShownAs(ulps, mpq_class((rounded - exact) / spacing));
  ExpectShownAs(deltaOverU, mpq_class((rounded - exact) / exact / exact::TwoToThe(-model.significandBits)));
}

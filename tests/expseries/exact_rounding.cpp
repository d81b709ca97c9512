#include "exact_rounding.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

mpq_class PowerOfTwo(int exponent) {
  mpq_class power = 1;
  if (exponent >= 0) {
    mpq_mul_2exp(power.get_mpq_t(), power.get_mpq_t(), exponent);
  } else {
    mpq_div_2exp(power.get_mpq_t(), power.get_mpq_t(), -exponent);
  }
  return power;
}

namespace {

// floor(log2(magnitude)) for magnitude > 0. The bit lengths of numerator and denominator
// bound it to one of two neighbours.
int FloorLog2(const mpq_class& magnitude) {
  const int estimate = static_cast<int>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 2)) -
                       static_cast<int>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 2));
  return magnitude >= PowerOfTwo(estimate) ? estimate : estimate - 1;
}

}  // namespace

std::optional<mpq_class> RoundToFormat(const mpq_class& value, BinaryFormat format) {
  if (value == 0) return mpq_class(0);
  const mpq_class magnitude = abs(value);
  const int spacingExponent =
      std::max(FloorLog2(magnitude) - format.significandBits + 1, format.leastExponent);

  const mpq_class scaled = magnitude / PowerOfTwo(spacingExponent);
  mpz_class whole = scaled.get_num() / scaled.get_den();  // floor: both positive
  const mpq_class twiceRest = 2 * (scaled - whole);
  if (twiceRest > 1 || (twiceRest == 1 && mpz_odd_p(whole.get_mpz_t()))) ++whole;

  const mpq_class rounded = mpq_class(whole) * PowerOfTwo(spacingExponent);
  if (rounded >= PowerOfTwo(format.greatestExponent + 1)) return std::nullopt;
  return value < 0 ? mpq_class(-rounded) : rounded;
}

mpq_class ExactValue(Extended value) {
  if (IsNaN(value) || IsInfinite(value)) throw std::invalid_argument("ExactValue of a non-finite value");
  // significand * 2^(exponent - 16383 - 63); subnormals share the smallest normal's exponent.
  const ExtendedParts parts = Decompose(value);
  const int exponent = std::max(parts.biasedExponent, 1) - 16383 - 63;
  // mpz_import, not a cast to unsigned long: that is 32 bits wide on Windows.
  mpz_class significand;
  mpz_import(significand.get_mpz_t(), 1, 1, sizeof parts.significand, 0, 0, &parts.significand);
  const mpq_class exact = significand * PowerOfTwo(exponent);
  return parts.negative ? mpq_class(-exact) : exact;
}

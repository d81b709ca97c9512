#include "exact_exponential.h"

#include <algorithm>
#include <cmath>

namespace exact {
namespace {

constexpr mp_bitcnt_t kModelBits = 320;

// value * 2^exponent; GMP's shifts take an unsigned count.
mpf_class TimesPowerOfTwo(mpf_class value, long exponent) {
  if (exponent >= 0) mpf_mul_2exp(value.get_mpf_t(), value.get_mpf_t(), static_cast<mp_bitcnt_t>(exponent));
  else mpf_div_2exp(value.get_mpf_t(), value.get_mpf_t(), static_cast<mp_bitcnt_t>(-exponent));
  return value;
}

mpf_class Float(const Number& x) { return mpf_class(ToRational(x), kModelBits); }

// ln 2 = sum over k >= 1 of 1 / (k 2^k); 330 terms leave less than 2^-330.
const mpf_class& Ln2() {
  static const mpf_class ln2 = [] {
    mpf_class sum(0, kModelBits), power(1, kModelBits);
    for (int k = 1; k <= 330; ++k) {
      power /= 2;
      sum += power / k;
    }
    return sum;
  }();
  return ln2;
}

// e^x = 2^k e^r with r = x - k ln 2, |r| <= ln 2 / 2, and e^r by Taylor's series.
mpf_class ExpFraction(const mpf_class& x, long& k) {
  k = std::lround(mpf_class(x / Ln2()).get_d());
  const mpf_class r(x - k * Ln2(), kModelBits);
  mpf_class sum(1, kModelBits), term(1, kModelBits);
  const mpf_class smallest(mpf_class(1, kModelBits) >> 340, kModelBits);
  for (int n = 1; abs(term) > smallest; ++n) {
    term = term * r / n;
    sum += term;
  }
  return sum;
}

}  // namespace

double ExpErrorInUlps(const Number& x, const Number& result) {
  long k = 0;
  const mpf_class fraction = ExpFraction(Float(x), k);  // e^x = fraction * 2^k, fraction in [0.7, 1.5)
  const long exponent = k + (fraction >= 1 ? 0 : -1);
  const long ulpExponent = std::max(exponent, kExtendedFormat.minNormalExponent) - 63;
  // (result - fraction 2^k) / 2^ulpExponent, formed as result 2^-ulpExponent - fraction 2^(k - ulpExponent).
  const mpf_class exactInUlps = TimesPowerOfTwo(fraction, k - ulpExponent);
  const mpf_class resultInUlps = TimesPowerOfTwo(Float(result), -ulpExponent);
  return mpf_class(abs(resultInUlps - exactInUlps)).get_d();
}

}  // namespace exact

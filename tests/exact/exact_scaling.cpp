#include <array>
#include <vector>

#include "exact_conversions.h"

namespace exact {
namespace {

constexpr long kScaleLimit = 5120;

// The factors of the three tables, 10^c, 10^(32 b) and 10^(512 a), built once.
struct Tables {
  std::vector<Number> units, thirtyTwos, fiveTwelves;  // indexed by c, b, a
  Tables() {
    for (long c = 0; c < 32; ++c) units.push_back(NearestPowerOfTen(c));
    for (long b = 0; b < 16; ++b) thirtyTwos.push_back(NearestPowerOfTen(32 * b));
    for (long a = 0; a < 10; ++a) fiveTwelves.push_back(NearestPowerOfTen(512 * a));
  }
};

const Tables& Factors() {
  static const Tables tables;
  return tables;
}

Number Apply(const Number& x, const Number& factor, bool multiply) {
  if (!x.IsFinite()) return x;  // an infinity stays one under finite factors >= 1
  return multiply ? Product(x, factor) : Quotient(x, factor);
}

}  // namespace

Number NearestPowerOfTen(long p) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(p));
  return Round(false, power, 1, 0);
}

Number ScaleByPowerOfTen(const Number& x, long n) {
  const bool multiply = n > 0;
  const long k = multiply ? n : -n;
  if (k >= kScaleLimit) return multiply ? Infinity(false) : Number{};  // applied to magnitudes only
  const Tables& t = Factors();
  Number y = Apply(x, t.units[k % 32], multiply);
  if (const long b = (k / 32) % 16; b != 0) y = Apply(y, t.thirtyTwos[b], multiply);
  if (const long a = k / 512; a != 0) y = Apply(y, t.fiveTwelves[a], multiply);
  return y;
}

Decimal ExactDecimal(const Number& x) {
  // m * 2^e = m * 5^-e / 10^-e for e < 0, so the digits are those of an integer.
  mpz_class digits = x.m;
  long tenExponent = 0;
  if (x.e >= 0) {
    mpz_mul_2exp(digits.get_mpz_t(), digits.get_mpz_t(), static_cast<mp_bitcnt_t>(x.e));
  } else {
    mpz_class five;
    mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(-x.e));
    digits *= five;
    tenExponent = x.e;
  }
  std::string text = digits.get_str();
  const long exponent = static_cast<long>(text.size()) + tenExponent;
  text.erase(text.find_last_not_of('0') + 1);
  return {text, exponent};
}

}  // namespace exact

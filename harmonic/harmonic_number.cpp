#include "harmonic_number.h"
#include "harmonic_number_value.h"

#include "anatomy/decimal_float.h"

namespace {

// Euler's constant to 50 digits.
const Decimal50& EulerGamma() {
  static const Decimal50 gamma("0.57721566490153286060651209008240243104215933593992");
  return gamma;
}

}  // namespace

Decimal50 HarmonicNumber(long n) {
  constexpr long kDirectUpTo = 64;
  if (n <= kDirectUpTo) {
    Decimal50 sum = 0;
    for (long k = n; k >= 1; --k) sum += Decimal50(1) / k;
    return sum;
  }
  // -B_2k / (2k) for k = 1..8: the terms of the expansion in 1/n^2k. With n > 64 the first
  // term left out, B_18 / (18 n^18), is below 1E-32.
  static const Decimal50 coefficients[] = {
      Decimal50(-1) / 12,  Decimal50(1) / 120,       Decimal50(-1) / 252, Decimal50(1) / 240,
      Decimal50(-1) / 132, Decimal50(691) / 32760, Decimal50(-1) / 12,  Decimal50(3617) / 8160,
  };
  const Decimal50 x = n;
  const Decimal50 inverseSquare = 1 / (x * x);
  Decimal50 power = inverseSquare, tail = 0;
  for (const Decimal50& c : coefficients) {
    tail += c * power;
    power *= inverseSquare;
  }
  return log(x) + EulerGamma() + 1 / (2 * x) + tail;
}

std::string HarmonicNumberText(long n, char32_t separator, int digits) {
  return DecimalFloatText(HarmonicNumber(n), digits, separator);
}

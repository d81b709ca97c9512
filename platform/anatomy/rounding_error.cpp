#include "rounding_error.h"

#include "decimal_float.h"

namespace {

Rational TwoTo(long exponent) {
  return exponent >= 0 ? Rational(BigInt(1) << exponent) : Rational(BigInt(1), BigInt(1) << -exponent);
}

// The spacing of `format` at |x| (x != 0).
Rational SpacingAt(const Rational& x, NumberFormat format) {
  const FormatLimits limits = LimitsOf(format);
  const BigInt a = abs(numerator(x));
  const BigInt& b = denominator(x);
  long leading = BitLength(a) - BitLength(b);  // 2^leading <= |x| < 2^(leading + 1), or one less
  const auto atLeastTwoTo = [&](long n) { return n >= 0 ? a >= (b << n) : (a << -n) >= b; };
  if (!atLeastTwoTo(leading)) --leading;
  return TwoTo(std::max<long>(leading, limits.minExponent) - (limits.precision - 1));
}

std::string Short(const Rational& value, char32_t separator) {
  const Decimal50 decimal = Decimal50(numerator(value).str()) / Decimal50(denominator(value).str());
  return DecimalFloatText(decimal, 3, separator);
}

}  // namespace

RoundingError ErrorOf(const Rational& rounded, const Rational& exact, NumberFormat format, char32_t separator) {
  const Rational error = rounded - exact;
  if (exact == 0) return {Short(error, separator), "", ""};
  const Rational delta = error / exact;
  const Rational u = TwoTo(-LimitsOf(format).precision);
  return {Short(error / SpacingAt(exact, format), separator), Short(delta, separator), Short(delta / u, separator)};
}

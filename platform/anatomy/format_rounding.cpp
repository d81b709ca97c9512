#include "format_rounding.h"

FormatRounding RoundToFormat(const Rational& exact, NumberFormat format, bool zeroIsNegative) {
  const FormatLimits limits = LimitsOf(format);
  FormatRounding rounding;
  if (exact == 0) {
    rounding.value.negative = zeroIsNegative;
    return rounding;
  }
  const bool negative = exact < 0;
  const BigInt a = abs(numerator(exact));
  const BigInt& b = denominator(exact);
  // The leading bit's exponent L, 2^L <= a / b < 2^(L+1), then the spacing 2^q there.
  long L = BitLength(a) - BitLength(b);
  const auto atLeastTwoTo = [&](long n) { return n >= 0 ? a >= (b << n) : (a << -n) >= b; };
  if (!atLeastTwoTo(L)) --L;
  const long q = std::max<long>(L, limits.minExponent) - (limits.precision - 1);
  // a / b = (whole + remainder / divisor) * 2^q
  BigInt whole, remainder;
  BigInt divisor = q >= 0 ? BigInt(b << q) : b;
  divide_qr(q >= 0 ? a : BigInt(a << -q), divisor, whole, remainder);
  bool away = false;  // from zero
  if (remainder != 0) {
    const BigInt twice = remainder * 2;
    rounding.tie = twice == divisor;
    away = twice > divisor || (rounding.tie && bit_test(whole, 0));
    rounding.direction = away != negative ? RoundingDirection::kUp : RoundingDirection::kDown;
  }
  if (away) ++whole;
  rounding.value = {negative, whole, q};
  // Rounded up to 2^(maxExponent + 1) or beyond: too large for the format.
  if (whole != 0 && BitLength(whole) + q > limits.maxExponent + 1) {
    rounding.overflow = true;  // to an infinity, beyond the exact value
    rounding.direction = negative ? RoundingDirection::kDown : RoundingDirection::kUp;
  }
  return rounding;
}

RoundingStep StepOf(const FormatRounding& rounding, NumberFormat format, char32_t separator) {
  RoundingStep step;
  step.format = format;
  step.direction = rounding.direction;
  step.tie = rounding.tie;
  step.overflow = rounding.overflow;
  if (rounding.overflow) {
    step.value = rounding.value.negative ? -std::numeric_limits<Extended>::infinity()
                                         : std::numeric_limits<Extended>::infinity();
    step.exact = rounding.value.negative ? "-INF" : "INF";
  } else {
    step.value = ExtendedOf(rounding.value);
    step.exact = ExactDecimalText(rounding.value, separator);
  }
  return step;
}

/*
 * Works out a rounding's error as an exact rational, then divides it by the format's spacing, by
 * the exact value and by the unit roundoff. Decimals come in only when each quotient is turned
 * into a three-digit text, and that text is read back to see whether it is the whole value.
 */
#include "rounding_error.h"

#include <algorithm>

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
  // The bit lengths can overshoot by one: 1/3 gives 1 - 2 = -1, but 2^-1 is above 1/3, so leading
  // becomes -2.
  if (!atLeastTwoTo(leading)) --leading;
  // The clamp gives subnormals one fixed spacing, 2^-149 in single.
  return TwoTo(std::max<long>(leading, limits.minExponent) - (limits.precision - 1));
}

// The value of a text DecimalFloatText wrote with "." ("-1.23E-8", "0.5").
Rational ValueOfText(const std::string& text) {
  const std::size_t e = text.find('E');
  const long exponent = e == std::string::npos ? 0 : std::stol(text.substr(e + 1));
  std::string digits;
  long fraction = 0;
  bool afterPoint = false;
  // "-1.23E-8" gives digits "123", fraction 2 and scale -10. The sign is skipped here and applied
  // at the end.
  for (char c : text.substr(0, e)) {
    if (c == '.') afterPoint = true;
    if (c < '0' || c > '9') continue;
    digits += c;
    fraction += afterPoint;
  }
  // The last digit is kept, so "000" becomes "0", not an empty string.
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));  // no octal for cpp_int
  const long scale = exponent - fraction;
  const BigInt ten = 10;
  Rational value = Rational(BigInt(digits)) * (scale >= 0 ? Rational(pow(ten, scale)) : Rational(BigInt(1), pow(ten, -scale)));
  return text[0] == '-' ? Rational(-value) : value;
}

std::string Short(const Rational& value, char32_t separator) { return ShortDecimal(value, separator); }

}  // namespace

std::string ShortDecimal(const Rational& value, char32_t separator) {
  const Decimal50 decimal = Decimal50(numerator(value).str()) / Decimal50(denominator(value).str());
  const std::string text = DecimalFloatText(decimal, 3, separator);
  // The check needs its own text with ".", since ValueOfText knows no other separator. 1/8 passes
  // as it is, 1/3 gets the sign in front.
  return ValueOfText(DecimalFloatText(decimal, 3, U'.')) == value ? text : "\u2248" + text;
}

RoundingError ErrorOf(const Rational& rounded, const Rational& exact, NumberFormat format, char32_t separator) {
  const Rational error = rounded - exact;
  // With no magnitude to take a spacing from, the first text is the plain difference, not a count
  // of units.
  if (exact == 0) return {Short(error, separator), "", ""};
  const Rational delta = error / exact;
  const Rational u = TwoTo(-LimitsOf(format).precision);
  return {Short(error / SpacingAt(exact, format), separator), Short(delta, separator), Short(delta / u, separator)};
}

/*
 * Writes exact values as decimal text and subtracts decimal digit strings. A binary value goes
 * through DecimalDigitsOf and comes out with all its digits; another quotient is scaled to an
 * integer division and cut, with a flag telling whether anything was lost. Both paths meet in
 * LayoutDecimal, which takes digits as 0.d1 d2 ... * 10^E without trailing zeros.
 * DecimalDifference works on that same form, before layout.
 */
#include "exact_decimal.h"

#include "exact_binary.h"
#include "text/utf8.h"

// Built in the digits' own string: a subnormal's 11,500 digits are not copied again.
std::string LayoutDecimal(bool negative, DecimalDigits decimal, char32_t separator) {
  std::string& text = decimal.digits;
  if (text.empty()) return negative ? "-0" : "0";
  const long E = decimal.exponent;  // the value is 0.d1 d2 ... * 10^E
  const std::string point = Utf8(separator);
  const std::size_t count = text.size();
  if (E >= -3 && E <= 15) {
    if (E <= 0) {
      // Digits "5" with E = -3 become "0.0005".
      text.insert(0, "0" + point + std::string(static_cast<std::size_t>(-E), '0'));
    } else if (const auto whole = static_cast<std::size_t>(E); count <= whole) {
      // No point is needed here: "12" with E = 4 becomes "1200".
      text.append(whole - count, '0');
    } else {
      text.insert(whole, point);
    }
  } else {
    if (count > 1) text.insert(1, point);
    text += 'E';
    // One less than E, since the point now stands after the first digit: "25" with E = -4 becomes
    // "2.5E-5".
    text += std::to_string(E - 1);
  }
  if (negative) text.insert(0, 1, '-');
  // `text` is a reference into the parameter, so a plain return would copy the string.
  return std::move(text);
}

std::string ExactDecimalText(const BinaryValue& value, char32_t separator) {
  return LayoutDecimal(value.negative, DecimalDigitsOf(value), separator);
}

std::string ExactDecimalText(Extended value, char32_t separator) {
  // NaN and the infinities must leave first: BinaryValueOf takes finite values only.
  if (IsNaN(value)) return "NAN";
  if (IsInfinite(value)) return IsNegative(value) ? "-INF" : "INF";
  return ExactDecimalText(BinaryValueOf(value), separator);
}

namespace {

BigInt PowerOfTen(long n) { return boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(n)); }

// a * 10^n for any sign of n, as num / den parts: compares without fractions.
bool AtLeastTenPower(const BigInt& num, const BigInt& den, long n) {  // num / den >= 10^n
  // A negative power multiplies the other side instead: 1/8 >= 10^-1 is tested as 10 >= 8.
  return n >= 0 ? num >= den * PowerOfTen(n) : num * PowerOfTen(-n) >= den;
}

}  // namespace

// For 2/3 and three digits, E is 0 and 2000 / 3 gives 666 with remainder 2: "0.666", flagged as
// cut.
ExactText QuotientText(const BigInt& num, const BigInt& den, char32_t separator, int digits) {
  if (num == 0) return {"0", false};
  const bool negative = num < 0;
  const BigInt a = abs(num);
  // E with 10^(E-1) <= a / den < 10^E, from an estimate by the bit lengths.
  long E = static_cast<long>(static_cast<double>(BitLength(a) - BitLength(den)) * 0.30102999566398120);
  while (AtLeastTenPower(a, den, E)) ++E;
  while (!AtLeastTenPower(a, den, E - 1)) --E;
  const long scale = digits - E;  // a / den * 10^scale has `digits` digits before the point
  BigInt q, r;
  if (scale >= 0) {
    divide_qr(BigInt(a * PowerOfTen(scale)), den, q, r);
  } else {
    divide_qr(a, BigInt(den * PowerOfTen(-scale)), q, r);
  }
  std::string text = q.str();
  // Dropping zeros keeps the value, because E and not the length places the point.
  text.erase(text.find_last_not_of('0') + 1);
  return {LayoutDecimal(negative, {std::move(text), E}, separator), r != 0};
}

ExactText RationalText(const Rational& value, char32_t separator, int digits) {
  // A power-of-two denominator always ends in decimal, so `digits` does not limit this case.
  if (const std::optional<BinaryValue> binary = BinaryValueOf(value)) return {ExactDecimalText(*binary, separator), false};
  return QuotientText(numerator(value), denominator(value), separator, digits);
}

DecimalDigits DecimalDifference(const DecimalDigits& a, const DecimalDigits& b, bool& negative) {
  negative = false;
  if (b.digits.empty()) return a;
  if (a.digits.empty()) {
    negative = true;
    return b;
  }
  // Both as integers of one width: digit k stands for 10^(high - 1 - k).
  const auto low = [](const DecimalDigits& d) { return d.exponent - static_cast<long>(d.digits.size()); };
  // For 1.5 - 0.25, bottom is -2 and high is 1, so the operands become "150" and "025".
  const long bottom = std::min(low(a), low(b));
  const long high = std::max(a.exponent, b.exponent);
  const auto width = static_cast<std::size_t>(high - bottom);
  const auto place = [&](const DecimalDigits& d) {
    std::string wide(width, '0');
    wide.replace(static_cast<std::size_t>(high - d.exponent), d.digits.size(), d.digits);
    return wide;
  };
  std::string x = place(a), y = place(b);
  // At equal width, text order is numeric order. Putting the larger on top ensures that no borrow
  // is left at the end.
  if (x < y) {
    std::swap(x, y);
    negative = true;
  }
  int borrow = 0;
  for (std::size_t k = width; k-- > 0;) {
    int digit = (x[k] - '0') - (y[k] - '0') - borrow;
    borrow = digit < 0;
    x[k] = static_cast<char>('0' + digit + 10 * borrow);
  }
  const std::size_t first = x.find_first_not_of('0');
  if (first == std::string::npos) {
    negative = false;
    return {};
  }
  x.erase(x.find_last_not_of('0') + 1);
  // Each leading zero lowers the exponent by one: 1.5 - 1.25 leaves "025", returned as "25" with
  // exponent 0.
  return {x.substr(first), high - static_cast<long>(first)};
}

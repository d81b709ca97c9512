#include "number_anatomy.h"

#include <bit>
#include <cstdint>
#include <cstdio>

#include "exact_binary.h"
#include "numeric/value_text.h"

namespace {

// The encoding's fields, read from the format's own bits.
struct Fields {
  bool negative;
  int biasedExponent;
  std::uint64_t significand;  // the stored field: for extended with its integer bit
  Extended value;             // the value of the format, widened
};

Fields FieldsOf(Extended value, NumberFormat format) {
  switch (format) {
    case NumberFormat::kSingle: {
      const auto stored = static_cast<float>(value);
      const auto bits = std::bit_cast<std::uint32_t>(stored);
      return {(bits >> 31) != 0, static_cast<int>((bits >> 23) & 0xFF), bits & 0x7FFFFFu, static_cast<Extended>(stored)};
    }
    case NumberFormat::kDouble: {
      const auto stored = static_cast<double>(value);
      const auto bits = std::bit_cast<std::uint64_t>(stored);
      return {(bits >> 63) != 0, static_cast<int>((bits >> 52) & 0x7FF), bits & ((std::uint64_t{1} << 52) - 1),
              static_cast<Extended>(stored)};
    }
    case NumberFormat::kExtended: break;
  }
  const ExtendedParts parts = Decompose(value);
  return {parts.negative, parts.biasedExponent, parts.significand, value};
}

std::string Hex(std::uint64_t value, int digits) {
  std::string text(static_cast<std::size_t>(digits), '0');
  for (int k = digits - 1; k >= 0; --k, value >>= 4) text[static_cast<std::size_t>(k)] = "0123456789ABCDEF"[value & 15];
  return text;
}

NumberClass ClassOf(const Fields& f, const FormatLimits& limits) {
  const int special = (1 << limits.exponentBits) - 1;
  // Extended keeps its integer bit in the field; an infinity's fraction bits are all zero.
  const std::uint64_t fraction = limits.precision == 64 ? f.significand << 1 : f.significand;
  if (f.biasedExponent == special) return fraction == 0 ? NumberClass::kInfinity : NumberClass::kNaN;
  if (f.biasedExponent == 0) return f.significand == 0 ? NumberClass::kZero : NumberClass::kSubnormal;
  return NumberClass::kNormal;
}

std::string SignificandBits(const Fields& f, const FormatLimits& limits) {
  const int fractionBits = limits.precision - 1;
  const bool integerBit = limits.precision == 64 ? (f.significand >> 63) != 0 : f.biasedExponent != 0;
  std::string text = integerBit ? "1." : "0.";
  for (int k = fractionBits - 1; k >= 0; --k) text += ((f.significand >> k) & 1) != 0 ? '1' : '0';
  return text;
}

// The digits of a value text, and its exponent: the value is 0.d1 d2 ... * 10^exponent.
DecimalDigits DigitsOfValueText(const std::string& text) {
  std::string digits;
  long whole = -1;  // digits before the separator
  long exponent = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const char c = text[k];
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c == 'E') {
      exponent = std::stol(text.substr(k + 1));
      break;
    } else if (c != '-' && whole < 0) {
      whole = static_cast<long>(digits.size());  // the separator's first byte
    }
  }
  if (whole < 0) whole = static_cast<long>(digits.size());
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return {};
  digits.erase(digits.find_last_not_of('0') + 1);
  return {digits.substr(first), whole + exponent - static_cast<long>(first)};
}

// (|text| - |value|) / |value| for a finite nonzero value and its text's digits.
ExactText RelativeError(const DecimalDigits& text, const BinaryValue& value, char32_t separator) {
  if (text.digits.empty()) return {"-1", false};
  // text = D * 10^t with an integer D; value = M * 2^e, M > 0.
  const BigInt D(text.digits);
  const long t = text.exponent - static_cast<long>(text.digits.size());
  BigInt num = D, den = value.significand;  // text / value = num / den
  const auto scale = [](BigInt& x, unsigned base, long power) {
    x *= boost::multiprecision::pow(BigInt(base), static_cast<unsigned>(power));
  };
  if (t >= 0) scale(num, 10, t); else scale(den, 10, -t);
  if (value.exponent >= 0) den <<= value.exponent; else num <<= -value.exponent;
  return QuotientText(BigInt(num - den), den, separator);
}

}  // namespace

NumberAnatomy AnatomyOf(Extended value, NumberFormat format, char32_t separator) {
  const FormatLimits limits = LimitsOf(format);
  const Fields f = FieldsOf(value, format);
  NumberAnatomy a;
  a.format = format;
  a.numberClass = ClassOf(f, limits);
  a.negative = f.negative;
  a.biasedExponent = f.biasedExponent;
  a.exponent = (a.numberClass == NumberClass::kZero || a.numberClass == NumberClass::kSubnormal)
                   ? limits.minExponent
                   : f.biasedExponent - limits.bias;
  a.significand = SignificandBits(f, limits);
  a.integerBitStored = limits.precision == 64;
  const std::uint64_t signBit = f.negative ? 1 : 0;
  a.encoding = format == NumberFormat::kSingle ? Hex(signBit << 31 | std::uint64_t(f.biasedExponent) << 23 | f.significand, 8)
               : format == NumberFormat::kDouble
                   ? Hex(signBit << 63 | std::uint64_t(f.biasedExponent) << 52 | f.significand, 16)
                   : Hex(signBit << 15 | std::uint64_t(f.biasedExponent), 4) + Hex(f.significand, 16);
  a.valueText = ValueText(f.value, separator);
  if (a.numberClass == NumberClass::kInfinity || a.numberClass == NumberClass::kNaN) {
    a.exact = a.valueText;
    return a;
  }

  // |value| = M * 2^q, q the spacing's exponent in the value's binade; every text below is
  // an integer times 2^(q - 1), so one power of five (or two) serves them all.
  const BinaryValue exact = BinaryValueOf(f.value);
  const long leading = exact.significand == 0 ? limits.minExponent : BitLength(exact.significand) - 1 + exact.exponent;
  const long q = std::max<long>(leading, limits.minExponent) - (limits.precision - 1);
  const BigInt M = exact.significand == 0 ? BigInt(0)
                   : exact.exponent >= q  ? BigInt(exact.significand << (exact.exponent - q))
                                          : BigInt(exact.significand >> (q - exact.exponent));
  const DecimalScale scale(q - 1);
  const DecimalDigits digits = scale.Of(2 * M);
  a.exact = LayoutDecimal(a.negative, digits, separator);

  a.hasNeighbours = true;
  if (M == 0) {  // the smallest subnormals of either sign
    a.below = LayoutDecimal(true, scale.Of(2), separator);
    a.above = LayoutDecimal(false, scale.Of(2), separator);
    a.spacingBelow = a.spacingAbove = a.above;
    a.textError = "0";
    return a;
  }
  // Away from zero the spacing is 2^q up to the largest value; toward zero it halves below
  // a power of two that is not the smallest normal.
  const BigInt top = BigInt(1) << (limits.precision - 1);
  const int towardHalves = M == top && leading > limits.minExponent ? 1 : 2;
  const bool awayOverflows = M + 1 == 2 * top && leading == limits.maxExponent;
  const std::string away = awayOverflows ? (a.negative ? "-INF" : "INF")
                                         : LayoutDecimal(a.negative, scale.Of(2 * M + 2), separator);
  const std::string toward = LayoutDecimal(a.negative, scale.Of(2 * M - towardHalves), separator);
  const std::string awaySpacing = LayoutDecimal(false, scale.Of(2), separator);
  const std::string towardSpacing = LayoutDecimal(false, scale.Of(towardHalves), separator);
  a.below = a.negative ? away : toward;
  a.above = a.negative ? toward : away;
  a.spacingBelow = a.negative ? awaySpacing : towardSpacing;
  a.spacingAbove = a.negative ? towardSpacing : awaySpacing;

  // text - value = sign * (|text| - |value|); the relative error is the same for both signs.
  const DecimalDigits textDigits = DigitsOfValueText(a.valueText);
  bool shortOfValue = false;
  const DecimalDigits error = DecimalDifference(textDigits, digits, shortOfValue);
  a.textError = LayoutDecimal(!error.digits.empty() && shortOfValue != a.negative, error, separator);
  a.textRelativeError = RelativeError(textDigits, exact, separator);
  return a;
}

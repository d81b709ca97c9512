#include "exact_binary.h"

BinaryValue BinaryValueOf(Extended finite) {
  const ExtendedParts parts = Decompose(finite);
  // Subnormals share the smallest normal's scale; their integer bit is 0.
  const long exponent = std::max(parts.biasedExponent, 1) - 16383 - 63;
  return {parts.negative, BigInt(parts.significand), exponent};
}

Extended ExtendedOf(const BinaryValue& value) {
  if (value.significand == 0) return value.negative ? -Extended(0) : Extended(0);
  const long bits = BitLength(value.significand);
  const long leading = value.exponent + bits - 1;  // exponent of the leading bit
  ExtendedParts parts{value.negative, 0, 0};
  long shift;  // of the significand into the 64-bit field
  if (leading >= -16382) {
    parts.biasedExponent = static_cast<int>(leading + 16383);
    shift = 64 - bits;
  } else {
    shift = value.exponent + 16445;  // subnormal: the field counts units of 2^-16445
  }
  const BigInt field = shift >= 0 ? BigInt(value.significand << shift) : BigInt(value.significand >> -shift);
  parts.significand = static_cast<std::uint64_t>(field);
  return Compose(parts);
}

Rational RationalOf(const BinaryValue& value) {
  const BigInt magnitude = value.exponent >= 0 ? BigInt(value.significand << value.exponent) : value.significand;
  const BigInt signedMagnitude = value.negative ? BigInt(-magnitude) : magnitude;
  if (value.exponent >= 0) return Rational(signedMagnitude);
  return Rational(signedMagnitude, BigInt(BigInt(1) << -value.exponent));
}

std::optional<BinaryValue> BinaryValueOf(const Rational& value) {
  const BigInt den = denominator(value);
  if ((den & (den - 1)) != 0) return std::nullopt;
  const BigInt num = numerator(value);
  return BinaryValue{num < 0, abs(num), -(BitLength(den) - 1)};
}

namespace {

// 5^-exponent or 2^exponent. The last one is kept: a window shows one value after another
// of the same binade (every extended subnormal has the same scale), and it costs the most.
const DecimalNatural& PowerFor(long exponent) {
  thread_local long cachedExponent = 0;
  thread_local DecimalNatural cached(1);
  if (exponent != cachedExponent) {
    cached = exponent < 0 ? DecimalNatural::Power(5, static_cast<unsigned>(-exponent))
                          : DecimalNatural::Power(2, static_cast<unsigned>(exponent));
    cachedExponent = exponent;
  }
  return cached;
}

}  // namespace

DecimalScale::DecimalScale(long exponent) : exponent_(exponent), power_(PowerFor(exponent)) {}

DecimalDigits DecimalScale::Of(const BigInt& significand) const {
  if (significand == 0) return {};
  // m * 2^e: for e < 0 the integer m * 5^-e shifted by e decimal places, else m * 2^e.
  const DecimalNatural m = significand <= std::numeric_limits<std::uint64_t>::max()
                               ? DecimalNatural(static_cast<std::uint64_t>(significand))
                               : DecimalNatural::FromDigits(significand.str());
  std::string digits = (m * power_).Digits();
  const long exponent = static_cast<long>(digits.size()) + std::min(exponent_, 0L);
  digits.erase(digits.find_last_not_of('0') + 1);
  return {std::move(digits), exponent};
}

DecimalDigits DecimalDigitsOf(const BinaryValue& value) { return DecimalScale(value.exponent).Of(value.significand); }

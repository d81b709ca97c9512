#include "rounding_line.h"

#include <algorithm>

#include "exact_binary.h"
#include "format_rounding.h"

namespace {

Rational TwoTo(long exponent) {
  return exponent >= 0 ? Rational(BigInt(1) << exponent) : Rational(BigInt(1), BigInt(1) << -exponent);
}

// floor(log2 |x|), x != 0.
long Log2Floor(const Rational& x) {
  const BigInt a = abs(numerator(x));
  const BigInt& b = denominator(x);
  long e = BitLength(a) - BitLength(b);
  const auto atLeastTwoTo = [&](long n) { return n >= 0 ? a >= (b << n) : (a << -n) >= b; };
  if (!atLeastTwoTo(e)) --e;
  return e;
}

// The gap from |x| to the next number of the format up in magnitude (x != 0).
Rational GapAbove(const Rational& x, const FormatLimits& limits) {
  return TwoTo(std::max(Log2Floor(x), static_cast<long>(limits.minExponent)) - (limits.precision - 1));
}

// The gap from |x| down: half the gap above where |x| is a normal power of two.
Rational GapBelow(const Rational& x, const FormatLimits& limits) {
  const long e = Log2Floor(x);
  const Rational up = GapAbove(x, limits);
  return abs(x) == TwoTo(e) && e > limits.minExponent ? Rational(up / 2) : up;
}

Rational Apply(Operation operation, const Rational& x, const Rational& y) {
  switch (operation) {
    case Operation::kAdd: return x + y;
    case Operation::kSubtract: return x - y;
    case Operation::kMultiply: return x * y;
    case Operation::kDivide: break;
  }
  return x / y;
}

double ToDouble(const Rational& value) { return value.convert_to<double>(); }

}  // namespace

std::optional<RoundingLine> RoundingLineOf(Operation operation, Extended a, Extended b, std::optional<NumberFormat> store) {
  if (IsNaN(a) || IsNaN(b) || IsInfinite(a) || IsInfinite(b) || (operation == Operation::kDivide && b == 0))
    return std::nullopt;
  const Rational exact = Apply(operation, RationalOf(BinaryValueOf(a)), RationalOf(BinaryValueOf(b)));
  const FormatRounding toExtended = RoundToFormat(exact, NumberFormat::kExtended);
  if (toExtended.overflow) return std::nullopt;
  const Rational extended = RationalOf(toExtended.value);
  RoundingLine line;
  line.format = store.value_or(NumberFormat::kExtended);
  Rational stored = extended;
  if (store) {
    const FormatRounding toStored = RoundToFormat(extended, *store);
    if (toStored.overflow) return std::nullopt;
    stored = RationalOf(toStored.value);
    line.extendedOnMidpoint = toStored.tie;
  }
  const FormatLimits limits = LimitsOf(line.format);
  // The unit: the format's spacing at the exact result (at the stored value when both are 0).
  const Rational& at = exact != 0 ? exact : stored;
  const Rational unit = at != 0 ? GapAbove(at, limits) : TwoTo(limits.minExponent - (limits.precision - 1));
  const auto position = [&](const Rational& v) { return ToDouble(Rational((v - stored) / unit)); };
  line.exact = position(exact);
  line.extended = position(extended);
  // Towards zero is down in magnitude: for a negative value, the gap below lies above it.
  const bool negative = stored < 0;
  const Rational down = stored != 0 ? GapBelow(stored, limits) : unit;
  const Rational up = stored != 0 ? GapAbove(stored, limits) : unit;
  line.below = -ToDouble(Rational((negative ? up : down) / unit));
  line.above = ToDouble(Rational((negative ? down : up) / unit));
  const Rational midpoint = exact < stored ? Rational(stored - (negative ? up : down) / 2)
                                           : Rational(stored + (negative ? down : up) / 2);
  line.midpoint = position(midpoint);
  line.tie = exact == midpoint;
  return line;
}

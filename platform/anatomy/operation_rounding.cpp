/*
 * Traces one operation twice over: through the rounding to extended and the store that follows it,
 * and through a single rounding of the exact result to the stored format. Operands that are NaN or
 * infinite, and divisions by zero, take the unit's own arithmetic and return early. The rest
 * become rationals, so the result is exact until it is rounded. The rounded extended value, not
 * the exact one, then feeds the store, and comparing that with the single rounding shows whether
 * rounding twice changed the answer. Rationals have no negative zero, so a zero's sign travels
 * beside them.
 */
#include "operation_rounding.h"

#include "exact_decimal.h"
#include "format_rounding.h"
#include "rounding_error.h"

namespace {

// Runs in the unit itself and is called for the special operands only. Division follows the
// switch, so each path returns a value.
Extended Apply(Operation operation, Extended a, Extended b) {
  switch (operation) {
    case Operation::kAdd: return a + b;
    case Operation::kSubtract: return a - b;
    case Operation::kMultiply: return a * b;
    case Operation::kDivide: break;
  }
  return a / b;
}

// NaN is tested first, since it compares false with everything and would end up as kNormal. The
// min() below is the smallest positive normal value, not the most negative one.
NumberClass ClassOf(Extended value) {
  if (IsNaN(value)) return NumberClass::kNaN;
  if (IsInfinite(value)) return NumberClass::kInfinity;
  if (value == 0) return NumberClass::kZero;
  return Abs(value) < std::numeric_limits<Extended>::min() ? NumberClass::kSubnormal : NumberClass::kNormal;
}

// A format other than kSingle is stored as a double. The cast back to extended is exact, so the
// narrowing is the sole rounding.
Extended StoredIn(NumberFormat format, Extended value) {
  if (format == NumberFormat::kSingle) return static_cast<Extended>(static_cast<float>(value));
  return static_cast<Extended>(static_cast<double>(value));
}

// A result that is not a finite exact value: the unit's own, every step exact.
RoundingStep SpecialStep(NumberFormat format, Extended value, char32_t separator) {
  RoundingStep step;
  step.format = format;
  step.value = value;
  step.exact = ExactDecimalText(value, separator);
  return step;
}

// IEEE signs of an exact zero: a sum of zeros is -0 only when both are; a difference
// x - x is +0; a product's or quotient's sign is the operands' combined.
bool ZeroIsNegative(Operation operation, Extended a, Extended b) {
  // For example, -0 - +0 is -0, while -0 - -0 and 1 - 1 are both +0.
  switch (operation) {
    case Operation::kAdd: return IsNegative(a) && IsNegative(b);
    case Operation::kSubtract: return IsNegative(a) && !IsNegative(b);
    default: return IsNegative(a) != IsNegative(b);
  }
}

OperationRounding::Measured Measure(const Rational& rounded, const Rational& exact, NumberFormat format,
                                   char32_t separator) {
  const RoundingError e = ErrorOf(rounded, exact, format, separator);
  return {e.ulps, e.delta, e.deltaOverU};
}

}  // namespace

OperationRounding RoundingOf(Operation operation, Extended a, Extended b, std::optional<NumberFormat> store,
                             char32_t separator) {
  OperationRounding r;
  r.operation = operation;
  // A rational can hold neither an infinity nor a NaN, and dividing one by zero throws, so these
  // cases must leave before any rational is built.
  const bool special = IsNaN(a) || IsNaN(b) || IsInfinite(a) || IsInfinite(b) ||
                       (operation == Operation::kDivide && b == 0);
  if (special) {
    const Extended result = Apply(operation, a, b);
    r.exact = {ExactDecimalText(result, separator), false};
    r.extended = SpecialStep(NumberFormat::kExtended, result, separator);
    r.resultClass = ClassOf(result);
    if (store) {
      r.stored = SpecialStep(*store, StoredIn(*store, result), separator);
      r.once = r.stored;
    }
    return r;
  }

  const Rational x = RationalOf(BinaryValueOf(a)), y = RationalOf(BinaryValueOf(b));
  // Each arm is converted to Rational because the operators may return differing expression types,
  // and a conditional needs one common type.
  const Rational exact = operation == Operation::kAdd        ? Rational(x + y)
                         : operation == Operation::kSubtract ? Rational(x - y)
                         : operation == Operation::kMultiply ? Rational(x * y)
                                                             : Rational(x / y);
  const bool zeroNegative = ZeroIsNegative(operation, a, b);
  r.exact = exact == 0 ? ExactText{zeroNegative ? "-0" : "0", false} : RationalText(exact, separator);
  const FormatRounding toExtended = RoundToFormat(exact, NumberFormat::kExtended, zeroNegative);
  r.extended = StepOf(toExtended, NumberFormat::kExtended, separator);
  r.resultClass = ClassOf(r.extended.value);
  // Both parts of the error use the stored format's unit, so that they add up. Near 1, half a unit
  // of extended, 2^-64, is only 2^-41 of a single's unit, 2^-23.
  const NumberFormat measuredIn = store.value_or(NumberFormat::kExtended);
  if (!toExtended.overflow) {
    r.toExtendedError = r.totalError = Measure(RationalOf(toExtended.value), exact, measuredIn, separator);
  }
  if (!store) return r;
  if (toExtended.overflow) {  // the store sees an infinity: stored as it is
    r.stored = SpecialStep(*store, r.extended.value, separator);
    r.stored->overflow = true;
  } else {
    const FormatRounding toStored = RoundToFormat(RationalOf(toExtended.value), *store, toExtended.value.negative);
    r.stored = StepOf(toStored, *store, separator);
    // Until here the total held the extended error alone. It stays empty if the store overflows.
    r.totalError = {};
    if (!toStored.overflow) {
      // The store's own error, stored minus extended, set against the exact result too.
      const Rational extended = RationalOf(toExtended.value), stored = RationalOf(toStored.value);
      // Measure subtracts exact again, which leaves stored - extended as the error while the unit
      // and the relative error still refer to exact.
      r.onStoreError = Measure(exact + (stored - extended), exact, *store, separator);
      r.totalError = Measure(stored, exact, *store, separator);
    }
  }
  // This starts from exact, not from the extended value. Take 1 + 2^-24 + 2^-70 stored in single:
  // extended drops the 2^-70, the store then sees a tie and goes to the even 1, but rounding once
  // gives 1 + 2^-23.
  r.once = StepOf(RoundToFormat(exact, *store, zeroNegative), *store, separator);
  r.doubleRoundingDiffers = r.stored->exact != r.once->exact;
  return r;
}

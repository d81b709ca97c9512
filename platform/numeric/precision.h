#pragma once
// Single and double variables under the evaluation rule: an operand is widened to
// Extended (exactly) before every operation, and a result is rounded once, to nearest
// with ties to even, when it is stored. A value too large for the variable raises
// EOverflow and is not stored; one too small becomes a subnormal or zero, silently.
#include <concepts>

#include "extended.h"
#include "fp_exceptions.h"

using Single = float;
using Double = double;

template <typename P>
concept StoredPrecision = std::same_as<P, Single> || std::same_as<P, Double>;

// Exact: every single and double is an extended value.
template <StoredPrecision P>
constexpr Extended Widen(P value) { return static_cast<Extended>(value); }

// Out of line, so that Store stays small enough to inline into the loops that call it.
[[noreturn]] void RaiseOverflow();

// The rounding of an assignment `variable := result` to a single or double variable.
template <StoredPrecision P>
inline P Store(Extended result) {
  const P stored = static_cast<P>(result);  // one rounding, to nearest even
  if (IsInfinite(Widen(stored)) && !IsInfinite(result)) [[unlikely]] RaiseOverflow();
  return stored;
}

// A store into a variable whose bounds the caller knows keep every value far inside the
// variable's range: the same single rounding, without the overflow check. Widening, one
// operation and one rounding to single give the same result as that operation done in
// single, since 64 >= 2 * 24 + 2 bits; the compiler may then keep such a loop in single
// registers, several times faster.
template <StoredPrecision P>
constexpr P StoreInRange(Extended result) { return static_cast<P>(result); }

// One operation on two singles, both widened, with the result stored in range in a single:
// by the same rule (64 >= 2 * 24 + 2 bits) exactly the operation in single arithmetic,
// which these do. Where Extended is computed in software (WebAssembly, aarch64) that is
// one instruction in place of a software operation and two conversions. Singles only:
// for doubles 64 < 2 * 53 + 2, and the rounding twice can differ.
constexpr Single SingleSumInRange(Single a, Single b) { return a + b; }
constexpr Single SingleQuotientInRange(Single dividend, Single divisor) { return dividend / divisor; }

// An extended quotient with the events the unit would raise: a zero divisor gives
// EZeroDivide (EInvalidOp for 0/0), a finite quotient too large for extended EOverflow.
inline Extended Divide(Extended dividend, Extended divisor) {
  if (divisor == 0) {
    if (dividend == 0 || IsNaN(dividend)) throw EInvalidOp();
    throw EZeroDivide();
  }
  const Extended quotient = dividend / divisor;
  if (IsInfinite(quotient) && !IsInfinite(dividend) && !IsInfinite(divisor)) throw EOverflow();
  if (IsNaN(quotient)) throw EInvalidOp();
  return quotient;
}

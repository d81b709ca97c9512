#pragma once
// The roundings behind one operation under the evaluation rule: the exact result of the
// widened operands, its rounding to extended, and its rounding again when it is stored in
// a single or double, beside what rounding the exact result once would have given.
#include <optional>

#include "number_format.h"
#include "numeric/extended.h"
#include "rounding_step.h"

enum class Operation { kAdd, kSubtract, kMultiply, kDivide };

struct OperationRounding {
  Operation operation = Operation::kAdd;
  ExactText exact;       // the exact result; a quotient that never ends is cut at 40 digits
  RoundingStep extended; // the result as the operation forms it
  NumberClass resultClass = NumberClass::kZero;  // of the extended result
  std::optional<RoundingStep> stored;  // then stored in single or double
  std::optional<RoundingStep> once;    // the exact result rounded once to that format
  // Rounding twice gave another value than rounding once would have.
  bool doubleRoundingDiffers = false;
  // Each rounding's error against the exact result, in the stored format's terms
  // (extended's when nothing is stored): units in its last place at the exact result, and
  // delta / u, the relative error over its unit roundoff. The total, stored minus exact, is
  // the sum of its two parts, extended minus exact and stored minus extended. Empty for a
  // result that is not finite.
  struct Measured {
    std::string ulps, delta, deltaOverU;
  };
  Measured toExtendedError, onStoreError, totalError;
};

// Operands are extended values (singles and doubles widened). With a NaN or an infinity
// among them, or a division by zero, the result is the IEEE one (what the unit gives with
// its events masked), every rounding exact. Nothing throws.
OperationRounding RoundingOf(Operation operation, Extended a, Extended b, std::optional<NumberFormat> store,
                             char32_t separator);

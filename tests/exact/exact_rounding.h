#pragma once
// The exact model on GMP rationals, for the runs that are easiest to follow as plain
// numbers: every value an exact rational, rounded explicitly to a format.
#include <gmpxx.h>

#include <optional>

#include "exact_extended.h"

namespace exact {

// The value of `format` nearest to `value`, ties to even; nothing when it overflows.
std::optional<mpq_class> RoundToFormat(const mpq_class& value, const Format& format);

// The exact rational value of a finite Extended.
mpq_class ExactValue(Extended value);

// 2^exponent, exactly.
mpq_class TwoToThe(long exponent);

}  // namespace exact

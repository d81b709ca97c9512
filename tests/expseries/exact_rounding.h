#pragma once
// A slow, exact model of binary floating-point rounding on GMP rationals, against which
// the runs are checked: every value is an exact rational, rounded explicitly to a format.
#include <gmpxx.h>

#include <optional>

#include "numeric/extended.h"

struct BinaryFormat {
  int significandBits;
  int leastExponent;    // exponent of the smallest subnormal, the finest spacing
  int greatestExponent; // largest finite values lie in [2^greatest, 2^(greatest+1))
};

inline constexpr BinaryFormat kSingleFormat{24, -149, 127};
inline constexpr BinaryFormat kDoubleFormat{53, -1074, 1023};
inline constexpr BinaryFormat kExtendedFormat{64, -16445, 16383};

// The value of `format` nearest to `value`, ties to even; nothing when it overflows.
std::optional<mpq_class> RoundToFormat(const mpq_class& value, BinaryFormat format);

// The exact rational value of a finite extended number.
mpq_class ExactValue(Extended value);

// 2^exponent, exactly.
mpq_class PowerOfTwo(int exponent);

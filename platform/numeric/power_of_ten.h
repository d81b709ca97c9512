#pragma once
#include "extended.h"
#include "power_of_ten_tables.h"

// x * 10^n for |n| >= 32: the general case of ScaleByPowerOfTen.
Extended ScaleByPowerOfTenFar(Extended x, int n);

// x * 10^n, by at most three table factors, each multiplication (n > 0) or division
// (n < 0) rounded to 64 bits; a factor of 1 is skipped. For |n| >= 5120 the result is
// infinity (n > 0) or zero. Within +-31 a single factor from the first table does it:
// inline, since typed numbers and shown values mostly need no more.
inline Extended ScaleByPowerOfTen(Extended x, int n) {
  if (n > 0 && n < 32) return x * kTenToThe[static_cast<unsigned>(n)];
  if (n < 0 && n > -32) return x / kTenToThe[static_cast<unsigned>(-n)];
  if (n == 0) return x;
  return ScaleByPowerOfTenFar(x, n);
}

#include "power_of_ten.h"

#include <limits>

#include "power_of_ten_tables.h"

namespace {
// 10^5120 > 2^17008 overflows extended, and 10^-5120 lies far below its smallest
// subnormal (2^-16445, about 3.6E-4951), so beyond this the result is known at once.
constexpr unsigned kScaleLimit = 5120;

inline Extended Apply(Extended x, Extended factor, bool multiply) {
  return multiply ? x * factor : x / factor;
}
}  // namespace

Extended ScaleByPowerOfTenFar(Extended x, int n) {
  const bool multiply = n > 0;
  const unsigned k = multiply ? static_cast<unsigned>(n) : 0u - static_cast<unsigned>(n);
  if (k >= kScaleLimit) return multiply ? std::numeric_limits<Extended>::infinity() : 0;
  // k = 512 a + 32 b + c with a < 10, b < 16, c < 32: one factor from each table. A
  // factor of 1 changes nothing, so it is skipped.
  if (const unsigned c = k % 32; c != 0) x = Apply(x, kTenToThe[c], multiply);
  if (const unsigned b = (k / 32) % 16; b != 0) x = Apply(x, kTenToThe32j[b - 1], multiply);
  if (const unsigned a = k / 512; a != 0) x = Apply(x, kTenToThe512j[a - 1], multiply);
  return x;
}

#pragma once
// e^x to 320 bits on GMP floats, as the yardstick of the extended exponential: ln 2 from
// its series, e^r from Taylor's after the reduction x = k ln 2 + r.
#include "exact_extended.h"

namespace exact {

// |result - e^x| in units of the last place of extended at e^x (the subnormal spacing
// 2^-16445 below the normal range); x and result finite.
double ExpErrorInUlps(const Number& x, const Number& result);

// Correct rounding leaves at most half a unit; 2^-30 more allows for a value that lies
// within the method's 2^-100 of a rounding boundary.
inline constexpr double kCorrectlyRoundedUlps = 0.5 + 1.0 / (1 << 30);

}  // namespace exact

#pragma once
// e^x on the software Extended, and the exponential of every build (ExpExtended wraps it),
// so that x87 and software builds show the same digits: the unit's own expl is off by one
// unit in the last place for some arguments.
#include "soft_extended.h"

// Within 2^-100 relative before the one final rounding to extended, so correctly rounded
// unless e^x lies that close to a rounding boundary. Too large a result is infinity with
// the overflow event raised; a tiny one is an extended subnormal or zero. A NaN argument
// gives a NaN, e^+inf = +inf and e^-inf = +0.
SoftExtended SoftExp(SoftExtended x);

#pragma once
#include "extended.h"

// e^x in extended, correctly rounded but for results within 2^-100 of a rounding
// boundary (the software exponential, in every build). Raises EOverflow when the
// result is too large for extended; a result too small for it is a subnormal or zero.
Extended ExpExtended(Extended x);

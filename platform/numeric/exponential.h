#pragma once
#include "extended.h"

// e^x in extended, within a few units in the last place. Raises EOverflow when the
// result is too large for extended; a result too small for it is a subnormal or zero.
Extended ExpExtended(Extended x);

#pragma once
// H(n) itself, to 50 digits (far more than a text or an error of a single needs), for the
// records that compute with it; apart from harmonic_number.h, whose users see texts only.
#include "anatomy/decimal_float.h"

Decimal50 HarmonicNumber(long n);

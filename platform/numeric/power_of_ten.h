#pragma once
#include "extended.h"

// x * 10^n, by at most three table factors, each multiplication (n > 0) or division
// (n < 0) rounded to 64 bits. For |n| >= 5120 the result is infinity (n > 0) or zero.
Extended ScaleByPowerOfTen(Extended x, int n);

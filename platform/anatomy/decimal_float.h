#pragma once
// 50-digit decimal floating point (Boost's cpp_dec_float) for what is not a rational:
// e^x and H(n), for the runs' records.
#include <boost/multiprecision/cpp_dec_float.hpp>

#include <string>

#include "numeric/extended.h"

using Decimal50 = boost::multiprecision::cpp_dec_float_50;

// A finite extended value, from its exact digits (rounded to 50 digits).
Decimal50 DecimalFloatOf(Extended finite);

// Rounded to `digits` significant digits, laid out as value text lays out numbers.
std::string DecimalFloatText(const Decimal50& value, int digits, char32_t separator);

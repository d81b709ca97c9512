#pragma once
// The exact decimal value of a binary floating-point value: every digit (a binary fraction
// always ends), laid out as value text lays out its 15: fixed notation from 1E-4 up to
// below 1E15, else scientific with "E" and the exponent ("2.384185791015625E-7").
#include <string>

#include "numeric/extended.h"

// Every value has one: "0" and "-0" for the zeros, "INF", "-INF" and "NAN" as value text
// writes them. An extended subnormal's runs to 11,500 significant digits.
std::string ExactDecimalText(Extended value, char32_t separator);

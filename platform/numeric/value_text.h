#pragma once
// Value text: the 15-significant-digit text in which every number is shown.
#include <string>

#include "extended.h"

// UTF-8 text of `value` with `separator` as the decimal separator, at most 23 characters.
std::string ValueText(Extended value, char32_t separator);

// The UTF-8 encoding of one character (the separator may be any Unicode character).
std::string Utf8(char32_t character);

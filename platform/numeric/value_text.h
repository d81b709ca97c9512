#pragma once
// Value text: the 15-significant-digit text in which every number is shown.
#include <array>
#include <string>
#include <string_view>

#include "extended.h"

// Room for any value text (at most 26 bytes: 23 characters, one of them a separator of up
// to 4 bytes) and for the fixed-size copies that write it.
using ValueTextBuffer = std::array<char, 64>;

// UTF-8 text of `value` with `separator` as the decimal separator, at most 23 characters,
// written into `buffer` and returned as a view of it: no allocation.
std::string_view WriteValueText(Extended value, char32_t separator, ValueTextBuffer& buffer);

// The same text as a string.
std::string ValueText(Extended value, char32_t separator);

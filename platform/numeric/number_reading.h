#pragma once
// Number reading: a decimal text, with `separator` as its decimal separator, to Extended.
#include <string_view>

#include "extended.h"

// Throws EConvertError "'<text>' is not a valid floating point value" when the text is
// not a number or its value overflows extended. Leaves the floating-point setting in force.
Extended ReadNumber(std::string_view text, char32_t separator);

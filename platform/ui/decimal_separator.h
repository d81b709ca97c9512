#pragma once
// The decimal separator of the user's locale, for value text and number reading. Read from
// the regional settings when first needed after start and after every announced change.
#include <string>

char32_t DecimalSeparator();

// The locale's decimal point (UTF-8) if it is exactly one character, else ".".
char32_t SeparatorFromLocaleText(const std::string& decimalPoint);

// Follows the regional settings from now on: the separator is read afresh on first use and
// after every announced change. Needs the window system started.
void FollowLocaleDecimalSeparator();

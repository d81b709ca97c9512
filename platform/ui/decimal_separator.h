#pragma once
// The decimal separator of the user's locale, for value text and number reading. Read at
// start and again whenever the window system announces a change of regional settings.
#include <string>

char32_t DecimalSeparator();

// The locale's decimal point (UTF-8) if it is exactly one character, else ".".
char32_t SeparatorFromLocaleText(const std::string& decimalPoint);

// Reads the separator from the regional settings now, and again on every announced
// change. Needs the window system started.
void FollowLocaleDecimalSeparator();

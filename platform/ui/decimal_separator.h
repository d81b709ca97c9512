#pragma once
// The decimal separator of the user's locale, for value text and number reading. Read at
// start and again whenever Qt announces a locale change.
#include <QString>

char32_t DecimalSeparator();

// The locale's decimal point if it is exactly one character, else ".".
char32_t SeparatorFromLocaleText(const QString& decimalPoint);

// Reads the separator from Qt's system locale now, and again on every QEvent::LocaleChange
// the application object receives. Needs the Qt application.
void FollowLocaleDecimalSeparator();

#include <gtest/gtest.h>

#include <QLocale>

#include "ui/decimal_separator.h"

// The locales Qt knows carry their own separators, independent of the C library's locales.
TEST(QtLocaleTest, SeparatorsOfQtLocaleData) {
  EXPECT_EQ(SeparatorFromLocaleText(QLocale(QLocale::German, QLocale::Germany).decimalPoint().toStdString()), U',');
  EXPECT_EQ(SeparatorFromLocaleText(QLocale(QLocale::English, QLocale::UnitedStates).decimalPoint().toStdString()), U'.');
}

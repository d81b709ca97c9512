#include <gtest/gtest.h>

#include "ui/decimal_separator.h"

struct SeparatorCase {
  const char* decimalPoint;  // UTF-8
  char32_t separator;
};

// Test names and failure reports name the case, not its bytes.
void PrintTo(const SeparatorCase& c, std::ostream* os) { *os << "'" << c.decimalPoint << "'"; }

class SeparatorFromLocaleTest : public testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorFromLocaleTest, OneCharacterOrElseFullStop) {
  EXPECT_EQ(SeparatorFromLocaleText(GetParam().decimalPoint),
            GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, SeparatorFromLocaleTest,
    testing::Values(SeparatorCase{".", U'.'}, SeparatorCase{",", U','},
                    SeparatorCase{"", U'.'},           // none
                    SeparatorCase{",.", U'.'},         // more than one
                    SeparatorCase{"٫", U'\u066B'},     // Arabic decimal separator
                    SeparatorCase{"𝟎", U'\U0001D7CE'}  // one character, two UTF-16 units
                    ));

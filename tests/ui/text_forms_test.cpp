// How texts and tables show long numbers: digits grouped in a text, with a copy that maps
// back to the text as set; a table's numbers cut to a number of significant digits.
#include <gtest/gtest.h>

#include <string>

#include "ui/digit_groups.h"
#include "ui/table.h"

namespace {

struct GroupCase {
  const char* text;
  const char* shown;
};

// Fractions of eight digits or more, from the point; the point stays with its integer part
// and the first group, an exponent with the last; integers, bits and hex as they are.
TEST(GroupDigitsTest, GroupsFractionsInFives) {
  const GroupCase cases[] = {
      {"0.5", "0.5"},
      {"1.1920929", "1.1920929"},
      {"1.19209290", "1.19209 290"},
      {"2.384185791015625E-7", "2.38418 57910 15625E-7"},
      {"-1,0000001192092895507812", "-1,00000 01192 09289 55078 12"},
      {"0 01101000 00000000000000000000000", "0 01101000 00000000000000000000000"},
      {"0x34000000; 2097152 passes", "0x34000000; 2097152 passes"},
      {"e = 1.4901161193847656E-8, exact.\nThen 1 + e = 1.0000000149011611938 exactly",
       "e = 1.49011 61193 84765 6E-8, exact.\nThen 1 + e = 1.00000 00149 01161 1938 exactly"},
      {"\u00bb 15.403682708740234375...", "\u00bb 15.40368 27087 40234 375..."},
  };
  for (const GroupCase& c : cases) EXPECT_EQ(GroupDigits(c.text).shown, c.shown) << c.text;
}

// Offsets are UTF-16 units: "\u00bb" is one, U+1D400 two.
TEST(GroupDigitsTest, ASelectionOfTheShownTextCopiesTheTextAsSet) {
  const std::string text = "\u00bb\U0001D400 x = 2.384185791015625E-7.";
  const GroupedText grouped = GroupDigits(text);
  EXPECT_EQ(grouped.shown, "\u00bb\U0001D400 x = 2.38418 57910 15625E-7.");
  EXPECT_EQ(grouped.inserted, (std::vector<int>{15, 21}));
  // The ends, a point inside the first group and inside the second, and either side of
  // the first group's space: the same point of the text as set.
  EXPECT_EQ(SetOffset(grouped.inserted, 0), 0);
  EXPECT_EQ(SetOffset(grouped.inserted, 31), 29);
  EXPECT_EQ(SetOffset(grouped.inserted, 12), 12);
  EXPECT_EQ(SetOffset(grouped.inserted, 17), 16);
  EXPECT_EQ(SetOffset(grouped.inserted, 15), 15);
  EXPECT_EQ(SetOffset(grouped.inserted, 16), 15);
}

struct ShortCase {
  const char* cell;
  int digits;
  const char* shown;
};

TEST(ShortNumberTest, CutsToSignificantDigits) {
  const ShortCase cases[] = {
      {"1.0000001192092895507812500000000001", 10, "1.000000119209289\u2026"},
      {"1.0000000000000000000542101086242752217", 4, "1.0000000000000000000542\u2026"},
      {"1.5000001192092895507812", 4, "1.500\u2026"},
      {"-1.0890216373127259430475533008575439453125E-7", 6, "-1.08902\u2026E-7"},
      {"-3.64954649834103861394396517425775527954101562500E-10", 8, "-3.6495464\u2026E-10"},
      {"-3.6495464198750915877956485816029035194774E-10...", 8, "-3.6495464\u2026E-10"},
      {"0.00012255498761642967372134038800705...", 6, "0.000122554\u2026"},
      {"1649.958496578425...", 17, "1649.958496578425\u2026"},
      {"2097152", 6, "2097152"},
      {"-1048577", 3, "-1048577"},
      {"9.5367431640625E-7", 17, "9.5367431640625E-7"},
      {"0.5", 6, "0.5"},
      {"\u224815.1333066950789445121246", 6, "\u224815.1333\u2026"},
      {"\u00bb 41", 6, "\u00bb 41"},
      {"rounded down, a tie broken to even", 6, "rounded down, a tie broken to even"},
      {"not listed", 6, "not listed"},
      {"1.5 below", 1, "1.5 below"},
  };
  for (const ShortCase& c : cases) EXPECT_EQ(ShortNumber(c.cell, c.digits), c.shown) << c.cell;
}

}  // namespace

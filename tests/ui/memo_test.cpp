// The memo's lines: what Lines says of a text, what Add writes, and that a listing writes
// each line once and reads nothing back.
#include <string>
#include <vector>

#include "headless_fixture.h"

struct MemoCase {
  const char* what;
  std::string text;
  std::vector<std::string> lines;
  std::string afterAdd;  // the text after Lines()->Add("x")
};
void PrintTo(const MemoCase& c, std::ostream* os) { *os << c.what; }

class MemoLinesTest : public HeadlessLayerTest, public testing::WithParamInterface<MemoCase> {};

// The user's text, as typed: Lines reads it once, Add keeps its last line apart.
TEST_P(MemoLinesTest, LinesFollowTheTypedText) {
  TMemo* memo = CreateLayerForm()->Memo2;
  headless::Type(*memo, GetParam().text);
  TStrings* lines = memo->Lines();
  ASSERT_EQ(lines->Count(), static_cast<int>(GetParam().lines.size()));
  for (int i = 0; i < lines->Count(); ++i) EXPECT_EQ((*lines)[i], GetParam().lines[i]);
  EXPECT_EQ((*lines)[lines->Count()], "");  // past the end: empty
  lines->Add("x");
  EXPECT_EQ(memo->Text(), GetParam().afterAdd);
  EXPECT_EQ(lines->Count(), static_cast<int>(GetParam().lines.size()) + 1);
  EXPECT_EQ((*lines)[lines->Count() - 1], "x");
  lines->Clear();
  EXPECT_EQ(lines->Count(), 0);
  EXPECT_EQ(memo->Text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, MemoLinesTest,
    testing::Values(MemoCase{"empty", "", {}, "x\n"},
                    MemoCase{"one line, no break", "Memo1", {"Memo1"}, "Memo1\nx\n"},
                    MemoCase{"ends in a break", "a\nb\n", {"a", "b"}, "a\nb\nx\n"},
                    MemoCase{"empty last line", "a\n\n", {"a", ""}, "a\n\nx\n"},
                    MemoCase{"lone break", "\n", {""}, "\nx\n"}));

TEST_F(HeadlessLayerTest, MemoStartsWithItsDescribedLine) {
  TMemo* memo = CreateLayerForm()->Memo1;
  EXPECT_EQ(memo->Lines()->Count(), 1);
  EXPECT_EQ((*memo->Lines())[0], "Memo1");
  memo->Lines()->Add("next");
  EXPECT_EQ(memo->Text(), "Memo1\nnext\n");
}

// A listing of 2000 lines: one append of one line each, and not one read of the text.
TEST_F(HeadlessLayerTest, AddingALineWritesOnlyThatLine) {
  TMemo* memo = CreateLayerForm()->Memo2;
  const NativeControl& record = headless::RecordOf(*memo);
  const int readsBefore = record.reads;
  std::string expected;
  for (int i = 0; i < 2000; ++i) {
    memo->Lines()->Add(std::to_string(i));
    expected += std::to_string(i) + "\n";
  }
  EXPECT_EQ(record.appends, 2000);
  EXPECT_EQ(record.reads, readsBefore);
  EXPECT_EQ(memo->Lines()->Count(), 2000);
  EXPECT_EQ((*memo->Lines())[1999], "1999");
  EXPECT_EQ(record.text, expected);

  // Typed into by the user: read back once, then appended to again.
  headless::Type(*memo, "typed");
  memo->Lines()->Add("a");
  memo->Lines()->Add("b");
  EXPECT_EQ(record.reads, readsBefore + 1);
  EXPECT_EQ(record.text, "typed\na\nb\n");
}

// Zelvar's inspector through its window: a listing line in each precision against the
// models, the line at the caret, a step chosen in the table, the notices, Escape and reuse.
#include <cmath>

#include "epsilon/fZelvar.h"
#include "epsilon/zelvar_inspector.h"
#include "inspector_window_fixture.h"

namespace {

class ZelvarInspectorWindow : public InspectorWindowTest {
 protected:
  void SetUp() override {
    InspectorWindowTest::SetUp();
    Application->CreateForm(Form1);
    AttachInspector(*Form1);
  }
  void Run(int method) {
    headless::Select(*Form1->RadioGroup1, method);
    headless::Click(*Form1->Button1);
  }
};

TEST_F(ZelvarInspectorWindow, TheListingsMenuHasTheEditEntriesThenInspect) {
  EXPECT_EQ(headless::ContextMenu(*Form1->Memo1), NumberMenu());
  EXPECT_EQ(Inspector(), nullptr);  // made when first asked for
}

TEST_F(ZelvarInspectorWindow, LineAtTheCaretInEachPrecision) {
  struct Case {
    int method;
    NumberFormat format;
    int line;
  };
  for (const Case c : {Case{0, NumberFormat::kSingle, 23}, Case{1, NumberFormat::kDouble, 52},
                       Case{2, NumberFormat::kExtended, 63}, Case{1, NumberFormat::kDouble, 0}}) {
    Run(c.method);
    headless::PutCaret(*Form1->Memo1, c.line);
    headless::PressCtrl(*Form1->Memo1, 'I');
    ASSERT_NE(Inspector(), nullptr);
    EXPECT_TRUE(Inspector()->visible);
    EXPECT_EQ(Inspector()->caption, "Inspector");
    EXPECT_EQ(Field("Notice"), "");
    ExpectShownAsModelled(std::ldexp(1.0L, -c.line), c.format);
    EXPECT_EQ(Steps().selectedRow, c.line);
  }
}

TEST_F(ZelvarInspectorWindow, ChoosingAStepInspectsItsNumberAndEscapeCloses) {
  Run(1);
  headless::PutCaret(*Form1->Memo1, 52);
  headless::ChooseFromMenu(*Form1->Memo1, "Inspect");
  NativeWindow* inspector = Inspector();
  ASSERT_EQ(Steps().rows.size(), 54u);  // 53 lines and the tested value that ended the loop
  EXPECT_EQ(Steps().rows.back()[0], "\u00BB not listed");  // marked: the note points at it
  headless::SelectRowByUser(Steps(), 10);
  ExpectShownAsModelled(std::ldexp(1.0L, -10), NumberFormat::kDouble);
  EXPECT_EQ(Steps().selectedRow, 10);

  headless::PressEscape(Form1->Native());  // Escape on the program's window: nothing
  EXPECT_TRUE(inspector->visible);
  EXPECT_EQ(Form1->Memo1->Lines()->Count(), 53);  // inspecting changed no text
  headless::PressEscape(*inspector);
  EXPECT_FALSE(inspector->visible);
  headless::PressCtrl(*Form1->Memo1, 'I');
  EXPECT_EQ(Inspector(), inspector);  // the one window, reused
  EXPECT_TRUE(inspector->visible);
}

TEST_F(ZelvarInspectorWindow, NoticesBeforeARunAndAfterTypingOver) {
  headless::PressCtrl(*Form1->Memo1, 'I');
  EXPECT_NE(Field("Notice"), "");
  EXPECT_EQ(Field("ExactValue"), "");
  EXPECT_TRUE(Steps().rows.empty());

  Run(0);
  headless::Type(*Form1->Memo1, "1\n0.5\n0.3\n");
  headless::PutCaret(*Form1->Memo1, 2);
  headless::PressCtrl(*Form1->Memo1, 'I');
  EXPECT_NE(Field("Notice"), "");
  ExpectShownAsModelled(0.25L, NumberFormat::kSingle);  // the run's value, told so
  EXPECT_EQ((*Form1->Memo1->Lines())[2], "0.3");
}

}  // namespace

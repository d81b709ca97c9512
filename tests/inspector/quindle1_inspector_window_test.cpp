// Quindle1's inspector through its window: Sum after the run against the models, N, a
// recorded pass chosen in the table, and the notices.
#include "harmonic/fQuindle1.h"
#include "harmonic/quindle1_inspector.h"
#include "harmonic_stall.h"
#include "inspector_window_fixture.h"

namespace {

class Quindle1InspectorWindow : public InspectorWindowTest {
 protected:
  void SetUp() override {
    InspectorWindowTest::SetUp();
    Application->CreateForm(Form1);
    AttachInspector(*Form1);
  }
};

TEST_F(Quindle1InspectorWindow, SumNAndARecordedPass) {
  headless::PressCtrl(*Form1->Edit2, 'I');
  EXPECT_NE(Field("Notice"), "");  // before the run

  headless::Click(*Form1->Button1);
  EXPECT_EQ(headless::ContextMenu(*Form1->Edit2), NumberMenu());
  headless::ChooseFromMenu(*Form1->Edit2, "Inspect");
  EXPECT_EQ(Field("Notice"), "");
  ExpectShownAsModelled(SumHarmonicToStall().Sum, NumberFormat::kSingle);
  EXPECT_EQ(Field("Shown"), Form1->Edit2->Text() + ": Sum, single, pass 2097152");
  EXPECT_EQ(Steps().selectedRow, static_cast<int>(Steps().rows.size()) - 1);

  headless::SelectRowByUser(Steps(), 0);
  EXPECT_NE(Field("Shown").find("pass 1"), std::string::npos);
  EXPECT_EQ(Steps().selectedRow, 0);

  headless::PressCtrl(*Form1->Edit1, 'I');
  EXPECT_EQ(Field("Shown").substr(0, 7), "2097153");
}

}  // namespace

// Quindle2's inspector through its window: Sum after "Run Single" at x = -9.5 against the
// models, the five results and two inputs behind one command each, a pass chosen in the
// table, the notices, and a failed run.
#include <ostream>

#include "exp_series.h"
#include "expseries/fQuindle2.h"
#include "expseries/quindle2_inspector.h"
#include "inspector_window_fixture.h"
#include "numeric/number_reading.h"

namespace {

class Quindle2InspectorWindow : public InspectorWindowTest {
 protected:
  void SetUp() override {
    InspectorWindowTest::SetUp();
    Application->CreateForm(Form1);
    AttachInspector(*Form1);
  }
  std::vector<TEdit*> NumberEdits() const {
    return {Form1->EditN, Form1->EditSum, Form1->EditE, Form1->EditSumI, Form1->EditEI, Form1->EditX, Form1->EditEps};
  }
};

TEST_F(Quindle2InspectorWindow, SumAfterRunSingleAtMinusNinePointFive) {
  for (TEdit* edit : NumberEdits()) EXPECT_EQ(headless::ContextMenu(*edit), NumberMenu());
  headless::Click(*Form1->Button1);
  const std::string shownSum = Form1->EditSum->Text();
  headless::ChooseFromMenu(*Form1->EditSum, "Inspect");
  const Extended sum =
      SumExpSeries<Single>(Store<Single>(ReadNumber("-9.5", U'.').value), Store<Single>(ReadNumber("1.0e-9", U'.').value)).Sum();
  ExpectShownAsModelled(sum, NumberFormat::kSingle);
  EXPECT_EQ(Field("Shown"), shownSum + ": Sum, single, pass 41");
  EXPECT_EQ(Steps().rows.size(), 41u);
  EXPECT_EQ(Steps().selectedRow, 40);
  EXPECT_EQ(Steps().rows[9][0], "\u00BB 10");  // the pass whose rounding costs most
  EXPECT_NE(Field("StepsNote").find("pass 10 (marked)"), std::string::npos);
  const NativeControl& plot = *headless::ControlNamed(*Inspector(), "Plot");
  EXPECT_FALSE(plot.drawing.lines.empty());
  EXPECT_NE(plot.drawing.description.find("Terms"), std::string::npos);

  headless::SelectRowByUser(Steps(), 4);
  EXPECT_EQ(Field("Shown"), "-411.710693359375: the sum after pass 5, single");
  EXPECT_EQ(Form1->EditSum->Text(), shownSum);  // inspecting changed no text
}

TEST_F(Quindle2InspectorWindow, InputsAsReadAndTypedOverResults) {
  headless::PressCtrl(*Form1->EditX, 'I');  // no run yet: as it would be read now
  EXPECT_EQ(Field("Format"), "extended");
  EXPECT_EQ(Field("Shown"), "-9.5: x, as read now");

  headless::PressCtrl(*Form1->EditSum, 'I');  // a result before any run
  EXPECT_NE(Field("Notice"), "");
  EXPECT_EQ(Field("ExactValue"), "");

  headless::Click(*Form1->Button2);
  headless::Type(*Form1->EditX, "2");  // typed after the run: the run read -9.5
  headless::PressCtrl(*Form1->EditX, 'I');
  ExpectShownAsModelled(-9.5, NumberFormat::kDouble);
  EXPECT_NE(Field("Notice"), "");

  const Extended e = SumExpSeries<Double>(-9.5, 1.0e-9).E();
  headless::Type(*Form1->EditE, "7");
  headless::PressCtrl(*Form1->EditE, 'I');
  EXPECT_NE(Field("Notice"), "");
  ExpectShownAsModelled(e, NumberFormat::kExtended);  // exp(x) is kept as computed
}

TEST_F(Quindle2InspectorWindow, AnExtendedSubnormalInFull) {
  headless::Type(*Form1->EditX, "3.6e-4951");  // the smallest subnormal, 2^-16445
  headless::PressCtrl(*Form1->EditX, 'I');
  ExpectShownAsModelled(ReadNumber("3.6e-4951", U'.').value, NumberFormat::kExtended);
  EXPECT_GT(Field("ExactValue").size(), 11000u);  // 5^16445: 11,495 significant digits
}

// "Run Single" at x = 100 overflows in pass 61: the error report, and then the inspector
// shows the passes before it and the overflowing one, selected, with the picture of the rise.
TEST_F(Quindle2InspectorWindow, AnOverflowingRunShowsItsPasses) {
  headless::Type(*Form1->EditX, "100");
  headless::Click(*Form1->Button1);
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  headless::PressCtrl(*Form1->EditSum, 'I');
  EXPECT_EQ(Field("Notice"),
            "The last run overflowed in pass 61 at the store of sum + term, too large for single, so it showed no "
            "results; the table lists its passes, the overflowing one last.");
  EXPECT_EQ(Steps().rows.size(), 61u);
  EXPECT_EQ(Steps().selectedRow, 60);
  EXPECT_TRUE(Steps().rows[60][3].starts_with("overflow: 4.87658350735763420142848852884463812608E38"))
      << Steps().rows[60][3];
  EXPECT_FALSE(headless::ControlNamed(*Inspector(), "Plot")->drawing.lines.empty());
}

TEST_F(Quindle2InspectorWindow, AFailedRunOrAPastedMegabyteHasNothingToShow) {
  headless::Type(*Form1->EditX, "abc");
  headless::Click(*Form1->Button1);  // the error report; the results stay as they were
  headless::PressCtrl(*Form1->EditN, 'I');
  EXPECT_NE(Field("Notice"), "");
  EXPECT_EQ(Field("ExactValue"), "");

  headless::Type(*Form1->EditX, "1" + std::string(1 << 20, '0'));
  headless::Click(*Form1->Button1);
  headless::PressCtrl(*Form1->EditX, 'I');
  EXPECT_EQ(Field("Notice"),
            "Nothing to show: the last run read an x or eps longer than the inspector keeps (65,536 bytes).");
  EXPECT_EQ(Field("ExactValue"), "");
}

}  // namespace

namespace {

// The inspector opens beside Quindle2's window wherever the screen has room for both, the
// window moved over only as far as that takes (to the screen's edge where the inspector is
// wider for its steps' columns); on a screen too small for both side by side
// it opens below, and only where even that is too small may it cover part of the window.
struct Screen {
  const char* what;
  window_system::Bounds area;
  window_system::Bounds program, inspector;  // the frames after Ctrl+I
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.what; }

class Quindle2InspectorPlacement : public Quindle2InspectorWindow, public testing::WithParamInterface<Screen> {
 protected:
  void TearDown() override {
    Quindle2InspectorWindow::TearDown();
    headless::SetWorkArea({0, 0, 1280, 1024});
  }
};

TEST_P(Quindle2InspectorPlacement, OpensWhereTheResultsStayInView) {
  const Screen& screen = GetParam();
  headless::SetWorkArea(screen.area);
  Form1->Show();
  const window_system::Bounds before = headless::RecordOf(*Form1).frame;
  headless::Click(*Form1->Button1);
  headless::PressCtrl(*Form1->EditSum, 'I');
  const window_system::Bounds program = headless::RecordOf(*Form1).frame;
  const window_system::Bounds inspector = Inspector()->frame;
  EXPECT_EQ(program, screen.program) << "from " << before.Left << ", " << before.Top;
  EXPECT_EQ(inspector, screen.inspector);
  const auto within = [&](const window_system::Bounds& b) {
    return b.Left >= screen.area.Left && b.Top >= screen.area.Top && b.Left + b.Width <= screen.area.Left + screen.area.Width &&
           b.Top + b.Height <= screen.area.Top + screen.area.Height;
  };
  EXPECT_TRUE(within(program));
  EXPECT_TRUE(within(inspector));
  const bool apart = inspector.Left >= program.Left + program.Width || inspector.Left + inspector.Width <= program.Left ||
                     inspector.Top >= program.Top + program.Height || inspector.Top + inspector.Height <= program.Top;
  const bool roomForBoth = program.Width + 8 + inspector.Width <= screen.area.Width ||
                           program.Height + 8 + inspector.Height <= screen.area.Height;
  EXPECT_EQ(apart, roomForBoth);
}

// Quindle2's window is 522 x 148 at 201, 173; the inspector 664 x 717, or wider (902 in the
// headless font) where the room beside the window, moved to an edge, lets the steps show
// more digits, and
// taller (865) where the screen's height lets its condition show above the steps: beside
// the window, as tall as the screen leaves from the window's top (727 on 900); below it,
// as the room below allows (751).
INSTANTIATE_TEST_SUITE_P(
    Screens, Quindle2InspectorPlacement,
    testing::Values(
        Screen{"1920 x 1080: to the right, wider", {0, 0, 1920, 1080}, {201, 173, 522, 148}, {731, 173, 902, 865}},
        Screen{"1600 x 900: to the right, wider, the window moved left a little", {0, 0, 1600, 900}, {168, 173, 522, 148}, {698, 173, 902, 727}},
        Screen{"1366 x 768: the window moved to the left edge", {0, 0, 1366, 768}, {0, 173, 522, 148}, {530, 51, 836, 717}},
        Screen{"1280 x 800", {0, 0, 1280, 800}, {0, 173, 522, 148}, {530, 83, 750, 717}},
        Screen{"1280 x 1024 under a top panel", {0, 32, 1280, 992}, {0, 173, 522, 148}, {530, 173, 750, 851}},
        Screen{"1024 x 768: none beside, none below", {0, 0, 1024, 768}, {201, 173, 522, 148}, {201, 51, 664, 717}},
        Screen{"800 x 1080: below", {0, 0, 800, 1080}, {201, 173, 522, 148}, {136, 329, 664, 751}}));

}  // namespace

namespace {

// On a phone the inspector takes the screen's width and lays out one column: the fields,
// then the picture, the note and the steps, none over another, none past the right edge.
TEST_F(Quindle2InspectorWindow, OnAPhoneEverythingIsInOneColumn) {
  headless::SetWorkArea({0, 0, 390, 844});
  Form1->Show();
  headless::Click(*Form1->Button1);
  headless::PressCtrl(*Form1->EditSum, 'I');
  const NativeWindow& inspector = *Inspector();
  headless::SetWorkArea({0, 0, 1280, 1024});
  EXPECT_LE(inspector.frame.Width, 390);
  std::vector<const NativeControl*> shown;
  for (const NativeControl* c : inspector.controls)
    if (c->bounds.Width > 0 && c->bounds.Height > 0) shown.push_back(c);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const window_system::Bounds& a = shown[i]->bounds;
    EXPECT_TRUE(a.Left >= 0 && a.Left + a.Width <= inspector.clientWidth && a.Top >= 0 &&
                a.Top + a.Height <= inspector.clientHeight)
        << shown[i]->name;
    for (std::size_t j = 0; j < i; ++j) {
      const window_system::Bounds& b = shown[j]->bounds;
      EXPECT_FALSE(a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
                   b.Top < a.Top + a.Height)
          << shown[i]->name << " over " << shown[j]->name;
    }
  }
  const auto top = [&](const char* name) { return headless::ControlNamed(inspector, name)->bounds.Top; };
  EXPECT_LT(top("Origin"), top("Plot"));
  EXPECT_LT(top("Plot"), top("StepsNote"));
  EXPECT_LT(top("StepsNote"), top("Steps"));
  EXPECT_EQ(headless::ControlNamed(inspector, "Plot")->bounds.Width, inspector.clientWidth - 16);
}

}  // namespace

// A form as the layer lays it out, whatever draws it: right alignment, tab order, a
// label's width, the radio group's rows, the window kept on the screen and a window placed
// beside another.
#include <ostream>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "ui/screen_placement.h"

namespace window_system {
void PrintTo(const Bounds& b, std::ostream* os) {
  *os << "{" << b.Left << ", " << b.Top << ", " << b.Width << ", " << b.Height << "}";
}
}  // namespace window_system

using window_system::Bounds;

namespace {
Bounds BoundsOf(const TControl& control) { return headless::RecordOf(control).bounds; }
}  // namespace

// Client area 400 x 200: Memo1 keeps to the right edge, Memo2 stacks to its left, both
// of the client's height.
TEST_F(HeadlessLayerTest, RightAlignedControlsStackFromTheRightEdge) {
  TLayerForm* form = CreateLayerForm();
  EXPECT_EQ(form->ClientWidth(), 400);
  EXPECT_EQ(form->ClientHeight(), 200);
  EXPECT_EQ(BoundsOf(*form->Memo1), (Bounds{300, 0, 100, 200}));
  EXPECT_EQ(BoundsOf(*form->Memo2), (Bounds{220, 0, 80, 200}));
  EXPECT_EQ(BoundsOf(*form->Edit1), (Bounds{8, 24, 100, 21}));  // not aligned: as described
}

// By TabOrder, ties in table order; labels are no stop; the first stop has the focus.
TEST_F(HeadlessLayerTest, TabOrderFollowsTheDescription) {
  TLayerForm* form = CreateLayerForm();
  std::vector<std::string> names;
  for (const NativeControl* control : headless::RecordOf(*form).tabOrder) names.push_back(control->name);
  EXPECT_EQ(names, (std::vector<std::string>{"RadioGroup1", "Edit1", "Memo2", "Button1", "Memo1", "Button2"}));
  form->Show();
  EXPECT_TRUE(headless::RecordOf(*form).visible);
  EXPECT_EQ(headless::RecordOf(*form).focus, &headless::RecordOf(*form->RadioGroup1));
  EXPECT_EQ(form->FindControl("Memo2"), form->Memo2);
  EXPECT_EQ(form->FindControl("Memo3"), nullptr);
}

// Six pixels a character in the headless font: "A long caption" takes 84, more than the
// 5 described; a shorter caption later keeps the width.
TEST_F(HeadlessLayerTest, LabelWidensToItsCaptionAndNamesItsControl) {
  TLayerForm* form = CreateLayerForm();
  EXPECT_EQ(BoundsOf(*form->Label1), (Bounds{8, 8, 84, 13}));
  form->Label1->SetCaption("X = ");
  EXPECT_EQ(BoundsOf(*form->Label1), (Bounds{8, 8, 84, 13}));
  form->Label1->SetCaption(std::string(20, 'w'));
  EXPECT_EQ(BoundsOf(*form->Label1), (Bounds{8, 8, 120, 13}));
  EXPECT_EQ(form->Label1->FocusControl(), form->Edit1);
  EXPECT_EQ(headless::RecordOf(*form->Label1).labelTarget, &headless::RecordOf(*form->Edit1));
}

// Rows of equal height that touch, from below the caption (15) to above the bottom frame
// (4), indented 8 on each side; laid out again when the group or its items change.
TEST_F(HeadlessLayerTest, RadioGroupItemsTakeEqualRows) {
  TLayerForm* form = CreateLayerForm();
  TRadioGroup* group = form->RadioGroup1;
  EXPECT_EQ(headless::RecordOf(*group).itemBounds,
            (std::vector<Bounds>{{8, 15, 89, 23}, {8, 38, 89, 23}, {8, 61, 89, 23}}));
  EXPECT_EQ(group->ItemIndex(), 1);
  group->SetBounds(8, 56, 125, 59);
  EXPECT_EQ(headless::RecordOf(*group).itemBounds,
            (std::vector<Bounds>{{8, 15, 109, 13}, {8, 28, 109, 13}, {8, 41, 109, 13}}));
  group->Items()->Add("four");
  EXPECT_EQ(headless::RecordOf(*group).items, (std::vector<std::string>{"one", "two", "three", "four"}));
  EXPECT_EQ(headless::RecordOf(*group).itemBounds,
            (std::vector<Bounds>{{8, 15, 109, 10}, {8, 25, 109, 10}, {8, 35, 109, 10}, {8, 45, 109, 10}}));
  group->SetItemIndex(3);
  EXPECT_EQ(group->ItemIndex(), 3);
  group->SetItemIndex(4);  // none such: none selected
  EXPECT_EQ(group->ItemIndex(), -1);
  headless::Select(*group, 0);
  EXPECT_EQ(group->ItemIndex(), 0);
}

TEST(RadioRowsTest, RowsNeverVanish) {
  EXPECT_EQ(RadioRows(40, 10, 15, 2), (std::vector<Bounds>{{8, 15, 24, 1}, {8, 16, 24, 1}}));
  EXPECT_TRUE(RadioRows(40, 80, 15, 0).empty());
}

struct PlacementCase {
  const char* what;
  Bounds frame, area, kept;
};
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.what; }

class KeptOnScreenTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(KeptOnScreenTest, MovesJustEnough) {
  EXPECT_EQ(KeptOnScreen(GetParam().frame, GetParam().area), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, KeptOnScreenTest,
    testing::Values(
        PlacementCase{"fits", {100, 50, 408, 227}, {0, 0, 1280, 1024}, {100, 50, 408, 227}},
        PlacementCase{"just fits", {872, 797, 408, 227}, {0, 0, 1280, 1024}, {872, 797, 408, 227}},
        PlacementCase{"off the right", {1000, 50, 408, 227}, {0, 0, 1280, 1024}, {872, 50, 408, 227}},
        PlacementCase{"off the bottom", {100, 900, 408, 227}, {0, 0, 1280, 1024}, {100, 797, 408, 227}},
        PlacementCase{"above and left", {-30, -5, 408, 227}, {0, 0, 1280, 1024}, {0, 0, 408, 227}},
        PlacementCase{"under a top panel", {100, 10, 408, 227}, {0, 32, 1280, 992}, {100, 32, 408, 227}},
        PlacementCase{"second screen", {1900, 50, 408, 227}, {1280, 0, 800, 600}, {1672, 50, 408, 227}},
        PlacementCase{"too big", {100, 50, 900, 700}, {0, 0, 800, 600}, {0, 0, 900, 700}}));

// The form's frame (client 400 x 200, 8 and 27 of frame) at 100, 50 on a small screen.
TEST_F(HeadlessLayerTest, FormIsKeptOnTheScreen) {
  headless::SetWorkArea({0, 0, 480, 260});
  TLayerForm* form = CreateLayerForm();
  EXPECT_EQ(headless::RecordOf(*form).frame, (Bounds{72, 33, 408, 227}));
  EXPECT_EQ(headless::RecordOf(*form).caption, "Layer");
}

// The rule on its own: a window 600 x 500 beside an owner 300 x 200, 8 apart.
struct BesideCase {
  const char* what;
  Bounds owner, area;
  bool ownerMoves;
  Bounds window, ownerAfter;
};
void PrintTo(const BesideCase& c, std::ostream* os) { *os << c.what; }

class PlacedBesideTest : public testing::TestWithParam<BesideCase> {};

TEST_P(PlacedBesideTest, LeavesTheOwnerInView) {
  const BesideCase& c = GetParam();
  const BesidePlacement placed = PlacedBeside(c.owner, {0, 0, 600, 500}, c.area, 8, c.ownerMoves);
  EXPECT_EQ(placed.window, c.window);
  EXPECT_EQ(placed.owner, c.ownerAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, PlacedBesideTest,
    testing::Values(
        BesideCase{"right", {100, 100, 300, 200}, {0, 0, 1280, 1024}, true, {408, 100, 600, 500}, {100, 100, 300, 200}},
        BesideCase{"right, raised", {100, 700, 300, 200}, {0, 0, 1280, 1024}, true, {408, 524, 600, 500}, {100, 700, 300, 200}},
        BesideCase{"left", {900, 100, 300, 200}, {0, 0, 1280, 1024}, true, {292, 100, 600, 500}, {900, 100, 300, 200}},
        BesideCase{"owner moved left", {300, 100, 300, 200}, {0, 0, 1000, 800}, true, {400, 100, 600, 500}, {92, 100, 300, 200}},
        BesideCase{"owner moved right", {600, 100, 300, 200}, {0, 0, 950, 800}, true, {0, 100, 600, 500}, {608, 100, 300, 200}},
        BesideCase{"second screen", {1400, 100, 300, 200}, {1280, 0, 1000, 800}, true, {1680, 100, 600, 500}, {1372, 100, 300, 200}},
        BesideCase{"owner that stays: below", {300, 100, 300, 200}, {0, 0, 1000, 900}, false, {300, 308, 600, 500}, {300, 100, 300, 200}},
        BesideCase{"narrow: below", {50, 20, 300, 200}, {0, 0, 700, 800}, true, {50, 228, 600, 500}, {50, 20, 300, 200}},
        BesideCase{"narrow: above", {50, 580, 300, 200}, {0, 0, 700, 800}, true, {50, 72, 600, 500}, {50, 580, 300, 200}},
        BesideCase{"too small for both", {50, 100, 300, 200}, {0, 0, 700, 600}, true, {50, 100, 600, 500}, {50, 100, 300, 200}}));

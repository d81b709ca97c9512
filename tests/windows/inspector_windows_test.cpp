// The inspector under Windows, used as a user would: opened on a program's number by
// Ctrl+I or by its context menu, its fields against the GMP models, another step chosen
// in its table with the keyboard, closed by Escape.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "inspection_model.h"
#include "program_driver.h"
#include "ui/digit_groups.h"

namespace {

using driver::Program;

// The number a result edit shows, as the precision stored it: the nearest value of that
// precision to its 15 digits, which name it uniquely.
Extended StoredSingle(const char* shown) { return static_cast<float>(std::strtold(shown, nullptr)); }

Extended PowerOfTwo(int exponent) { return MakeExtended(1, -exponent); }

HWND WaitForInspector(const Program& program) {
  HWND inspector = nullptr;
  driver::WaitFor([&] { return (inspector = program.OwnedForm()) != nullptr; }, std::chrono::seconds(10));
  return inspector;
}

std::string Field(const Program& program, HWND inspector, const char* name) {
  return program.Text(program.ControlOf(inspector, name));
}

// The five fields the models write, compared whole, as shown: digits grouped.
std::string Shown(const std::string& text) { return GroupDigits(text).shown; }
void ExpectModelFields(const Program& program, HWND inspector, Extended value, NumberFormat format) {
  const ExpectedFields model = ModelFields(value, format);
  EXPECT_EQ(Field(program, inspector, "ExactValue"), Shown(model.ExactValue));
  EXPECT_EQ(Field(program, inspector, "Bits"), Shown(model.Bits));
  EXPECT_EQ(Field(program, inspector, "Hex"), Shown(model.Hex));
  EXPECT_EQ(Field(program, inspector, "Below"), Shown(model.Below));
  EXPECT_EQ(Field(program, inspector, "Above"), Shown(model.Above));
}

// Tab until `control` has the focus (at most once round the window).
bool TabTo(Program& program, HWND control) {
  for (int i = 0; i < 40 && program.Focus() != control; ++i) program.Press(VK_TAB);
  return program.Focus() == control;
}

// (The menu's items, the edit entries and then "Inspect\tCtrl+I", are read by the window
// layer's contract, tests/ui/contract: Wine keeps a menu in its process.)

// Escape closes the inspector, and the control it was opened from has the focus again.
void CloseByEscape(Program& program, HWND inspector, HWND openedFrom) {
  program.Press(VK_ESCAPE);
  EXPECT_TRUE(driver::WaitFor([&] { return !IsWindowVisible(inspector); })) << "Escape closes it";
  EXPECT_TRUE(driver::WaitFor([&] { return program.Focus() == openedFrom; }))
      << "focus on " << program.NameOf(program.Focus());
}

// ---- Zelvar: the listing's last line in each precision ----------------------------------

struct ZelvarCase {
  const char* item;
  int lastHalving;
  NumberFormat format;
};

void PrintTo(const ZelvarCase& c, std::ostream* os) { *os << c.item; }

class ZelvarInspector : public testing::TestWithParam<ZelvarCase> {};

TEST_P(ZelvarInspector, InspectsTheCaretLineAndTheStepChosenInTheTable) {
  const ZelvarCase& c = GetParam();
  Program program("Zelvar");
  const HWND item = program.RadioItem("RadioGroup1", c.item);
  ASSERT_NE(item, nullptr);
  program.Click(item);
  program.Click("Button1");
  const HWND memo = program.Control("Memo1");
  program.Click(memo);
  const auto lineStart = SendMessageW(memo, EM_LINEINDEX, static_cast<WPARAM>(c.lastHalving), 0);
  SendMessageW(memo, EM_SETSEL, static_cast<WPARAM>(lineStart), lineStart);  // as the arrow keys would
  program.Press('I', true);
  const HWND inspector = WaitForInspector(program);
  ASSERT_NE(inspector, nullptr) << "Ctrl+I opens the inspector";
  EXPECT_EQ(program.Text(inspector), "Inspector");
  EXPECT_EQ(GetWindow(inspector, GW_OWNER), program.Form()) << "owned: above the form, no taskbar button";
  ExpectModelFields(program, inspector, PowerOfTwo(c.lastHalving), c.format);

  // Up in the steps table: the line before, 2^-(k-1), is inspected.
  const HWND steps = program.ControlOf(inspector, "Steps");
  EXPECT_EQ(program.SelectedRow(steps), c.lastHalving);
  ASSERT_TRUE(TabTo(program, steps));
  program.Press(VK_UP);
  EXPECT_TRUE(driver::WaitFor([&] { return program.SelectedRow(steps) == c.lastHalving - 1; }));
  EXPECT_TRUE(driver::WaitFor([&] {
    return Field(program, inspector, "ExactValue") == Shown(ModelFields(PowerOfTwo(c.lastHalving - 1), c.format).ExactValue);
  })) << "the chosen step is inspected";
  ExpectModelFields(program, inspector, PowerOfTwo(c.lastHalving - 1), c.format);
  const auto rows = program.TableRows(steps);
  ASSERT_GT(rows.size(), static_cast<std::size_t>(c.lastHalving));
  CloseByEscape(program, inspector, memo);
}

INSTANTIATE_TEST_SUITE_P(Precisions, ZelvarInspector,
                         testing::Values(ZelvarCase{"single", 23, NumberFormat::kSingle},
                                         ZelvarCase{"double", 52, NumberFormat::kDouble},
                                         ZelvarCase{"extended", 63, NumberFormat::kExtended}));

// ---- Quindle2 and Quindle1: a result, by the keyboard and by the mouse ---------------------

TEST(Quindle2Inspector, TheMenuKeyThenEnterInspectsSumAfterRunSingle) {
  Program program("Quindle2");
  program.Click("Button1");  // x = -9.5
  ASSERT_EQ(program.Text("EditSum"), "2.13607945624972E-5");
  const HWND sum = program.Control("EditSum");
  program.Click(sum);
  program.Press(VK_F10, false, true);
  EXPECT_TRUE(driver::WaitFor([&] { return program.PopupMenu() != nullptr; })) << "Shift+F10 opens the menu";
  program.Press(VK_UP);  // from the first item round to the last, Inspect
  program.Press(VK_RETURN);
  const HWND inspector = WaitForInspector(program);
  ASSERT_NE(inspector, nullptr) << "Enter on Inspect opens the inspector";
  ExpectModelFields(program, inspector, StoredSingle("2.13607945624972E-5"), NumberFormat::kSingle);
  CloseByEscape(program, inspector, sum);

  // Opened again (the same window) by Ctrl+I, on the same number.
  program.Press('I', true);
  EXPECT_EQ(WaitForInspector(program), inspector) << "one inspector, reused";
  ExpectModelFields(program, inspector, StoredSingle("2.13607945624972E-5"), NumberFormat::kSingle);
  CloseByEscape(program, inspector, sum);
}

// A right click on an input opens the layer's menu (not the edit's own: its last item is
// Inspect); Escape there closes the menu and inspects nothing.
TEST(Quindle2Inspector, TheRightClickMenuInspectsTheInput) {
  Program program("Quindle2");
  const HWND x = program.Control("EditX");
  program.RightClick(x, {4, 4});
  EXPECT_TRUE(driver::WaitFor([&] { return program.PopupMenu() != nullptr; })) << "a right click opens the menu";
  program.Press(VK_ESCAPE);
  EXPECT_TRUE(driver::WaitFor([&] { return program.PopupMenu() == nullptr; }));
  EXPECT_EQ(program.OwnedForm(), nullptr) << "Escape in the menu opens nothing";

  program.RightClick(x, {4, 4});
  EXPECT_TRUE(driver::WaitFor([&] { return program.PopupMenu() != nullptr; }));
  program.Press(VK_UP);
  program.Press(VK_RETURN);
  const HWND inspector = WaitForInspector(program);
  ASSERT_NE(inspector, nullptr) << "its last item is Inspect";
  EXPECT_EQ(Field(program, inspector, "Shown"), "-9.5: x, as read now") << "no run yet: read into extended";
  ExpectModelFields(program, inspector, -9.5L, NumberFormat::kExtended);
  CloseByEscape(program, inspector, x);
}

TEST(Quindle1Inspector, CtrlIInspectsTheStalledSum) {
  Program program("Quindle1");
  program.Click("Button1");
  ASSERT_EQ(program.Text("Edit2"), "15.4036827087402");
  const HWND sum = program.Control("Edit2");
  program.Click(sum);
  program.Press('I', true);
  const HWND inspector = WaitForInspector(program);
  ASSERT_NE(inspector, nullptr);
  ExpectModelFields(program, inspector, StoredSingle("15.4036827087402"), NumberFormat::kSingle);
  CloseByEscape(program, inspector, sum);
}

}  // namespace

// Enter presses the focused push button, as in every Windows dialog, however the button got
// the focus: at start, by a click, by Tab, or back from the message box. In an edit Enter
// presses nothing.
#include <gtest/gtest.h>

#include <functional>

#include "program_driver.h"

namespace {

using driver::Program;

// Sets an edit's text without moving the focus, so that Enter's run reads a new input.
void SetEditText(Program& program, const char* edit, const wchar_t* text) {
  SendMessageW(program.Control(edit), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

struct EnterCase {
  const char* path;
  const char* program;
  std::function<void(Program&)> focus;  // brings the focus to the button
  const char* focused;                  // the button
  const char* edit;                     // what Enter's run writes
  const char* text;
};

void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.path; }

class EnterKey : public testing::TestWithParam<EnterCase> {};

TEST_P(EnterKey, PressesTheFocusedButton) {
  const EnterCase& c = GetParam();
  Program program(c.program);
  c.focus(program);
  ASSERT_EQ(program.NameOf(program.Focus()), c.focused);
  program.Press(VK_RETURN);
  EXPECT_EQ(program.Text(c.edit), c.text);
  EXPECT_EQ(program.MessageBox(), nullptr);
  EXPECT_EQ(program.NameOf(program.Focus()), c.focused);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, EnterKey,
    testing::Values(
        EnterCase{"AtStart", "Quindle1", [](Program&) {}, "Button1", "Edit1", "2097153"},
        EnterCase{"AtStartInQuindle2", "Quindle2", [](Program&) {}, "Button1", "EditSum", "2.13607945624972E-5"},
        // Run Double clicked with x = -9.5, then Enter with x = 9.5: Run Double again.
        EnterCase{"AfterAClick", "Quindle2",
                  [](Program& program) {
                    program.Click("Button2");
                    SetEditText(program, "EditX", L"9.5");
                  },
                  "Button2", "EditSumI", "7.48518298877012E-5"},
        EnterCase{"AfterTab", "Quindle2",
                  [](Program& program) {
                    program.Click("EditEI");
                    program.Press(VK_TAB);
                  },
                  "Button2", "EditSum", "7.48517624787493E-5"},
        // The box answered with Enter; the focus is back on Run Single, which Enter presses.
        EnterCase{"AfterTheMessageBox", "Quindle2",
                  [](Program& program) {
                    program.TypeInto("EditX", "abc");
                    program.Click("Button1");
                    driver::WaitFor([&] { return program.MessageBox() != nullptr; });
                    program.Press(VK_RETURN);
                    driver::WaitFor([&] { return program.MessageBox() == nullptr; });
                    SetEditText(program, "EditX", L"9.5");
                  },
                  "Button1", "EditSumI", "7.48518368560357E-5"}));

// The button the focus left is no longer the default: Enter in an edit runs nothing.
TEST(EnterKeyInAnEdit, PressesNoButton) {
  Program program("Quindle2");
  program.Click("EditX");
  ASSERT_EQ(program.NameOf(program.Focus()), "EditX");
  program.Press(VK_RETURN);
  EXPECT_EQ(program.Text("EditSum"), "EditSum");
  EXPECT_EQ(program.MessageBox(), nullptr);
  EXPECT_EQ(program.Text("EditX"), "-9.5");
}

}  // namespace

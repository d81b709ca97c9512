// Each program under Windows (Wine on Xvfb in the tests), started and used as a user
// would: its windows, a click on each button, typing, the message box, Tab and the locale.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "exact_power_text.h"
#include "program_driver.h"

namespace {

using driver::Program;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

RECT ClientRect(HWND hwnd) {
  RECT r{};
  GetClientRect(hwnd, &r);
  return r;
}

// ---- Every program: its windows ------------------------------------------------------

struct WindowCase {
  const char* program;
  const char* caption;
  int left, top, clientWidth, clientHeight;  // the outer size less the 8 x 27 design frame
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.program; }

class ProgramWindow : public testing::TestWithParam<WindowCase> {};

// (Its icon is checked in the executable's resources: Wine answers WM_GETICON from
// another process with none.)
TEST_P(ProgramWindow, ShowsItsLayoutUnderItsCaptionAndOneTaskbarButtonUnderItsTitle) {
  const WindowCase& c = GetParam();
  Program program(c.program);
  EXPECT_EQ(program.Text(program.Form()), c.caption);
  const RECT client = ClientRect(program.Form());
  EXPECT_EQ(client.right, c.clientWidth);
  EXPECT_EQ(client.bottom, c.clientHeight);
  POINT origin{0, 0};
  ClientToScreen(program.Form(), &origin);
  RECT frame{};
  GetWindowRect(program.Form(), &frame);
  EXPECT_EQ(frame.left, c.left) << "the window stands where the form was laid out";
  EXPECT_EQ(frame.top, c.top);

  // The taskbar button is the application window's: titled with the program's name and
  // owning the form, which therefore has none of its own.
  const HWND application = program.ApplicationWindow();
  ASSERT_NE(application, nullptr);
  EXPECT_EQ(program.Text(application), c.program);
  EXPECT_EQ(GetWindow(program.Form(), GW_OWNER), application);
  RECT zero{};
  GetClientRect(application, &zero);
  EXPECT_EQ(zero.right * zero.bottom, 0) << "the application window shows nothing but its button";
  EXPECT_EQ(program.Close(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramWindow,
                         testing::Values(WindowCase{"Zelvar", "Macine epsilon", 206, 107, 311, 279},
                                         WindowCase{"Quindle2", "Exp", 201, 173, 514, 121},
                                         WindowCase{"Quindle1", "Infinity", 201, 173, 223, 67}));

// ---- Tab order -----------------------------------------------------------------------

struct TabCase {
  const char* program;
  std::vector<std::string> stops;  // from the control focused at start, once round
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.program; }

class TabOrder : public testing::TestWithParam<TabCase> {};

// The control that has the focus once (Shift+)Tab has moved it on.
std::string FocusAfterTab(Program& program, bool shift = false) {
  const HWND before = program.Focus();
  program.Press(VK_TAB, false, shift);
  driver::WaitFor([&] { return program.Focus() != before && program.Focus() != nullptr; },
                  std::chrono::seconds(5));
  return program.NameOf(program.Focus());
}

TEST_P(TabOrder, TabVisitsTheControlsInTheTablesOrderAndShiftTabGoesBack) {
  const TabCase& c = GetParam();
  Program program(c.program);
  std::vector<std::string> forward{program.NameOf(program.Focus())};
  for (std::size_t i = 0; i < c.stops.size(); ++i) forward.push_back(FocusAfterTab(program));
  std::vector<std::string> expected = c.stops;
  expected.push_back(c.stops.front());
  EXPECT_EQ(forward, expected);
  EXPECT_EQ(FocusAfterTab(program, true), c.stops.back());
}

INSTANTIATE_TEST_SUITE_P(
    Programs, TabOrder,
    testing::Values(TabCase{"Zelvar", {"Button1", "RadioGroup1:single", "Memo1"}},
                    TabCase{"Quindle2", {"Button1", "EditN", "EditSum", "EditE", "EditX", "EditEps",
                                         "EditSumI", "EditEI", "Button2"}},
                    TabCase{"Quindle1", {"Button1", "Edit1", "Edit2"}}));

// ---- Zelvar --------------------------------------------------------------------------

struct EpsilonCase {
  const char* item;
  int lastHalving;  // the listing ends at 2^-lastHalving
};

// The listing as the exact model writes it: 1, 0.5, ... down to 2^-lastHalving.
std::vector<std::string> ExactListing(int lastHalving) {
  std::vector<std::string> lines;
  for (int k = 0; k <= lastHalving; ++k) lines.push_back(ExactPowerOfTwoText(k, "."));
  return lines;
}

void PrintTo(const EpsilonCase& c, std::ostream* os) { *os << c.item; }

class ZelvarRun : public testing::TestWithParam<EpsilonCase> {};

TEST_P(ZelvarRun, ListsTheHalvingsWithTheLastLineInView) {
  const EpsilonCase& c = GetParam();
  Program program("Zelvar");
  EXPECT_EQ(program.Text("Memo1"), "Memo1");
  const HWND item = program.RadioItem("RadioGroup1", c.item);
  ASSERT_NE(item, nullptr);
  program.Click(item);
  EXPECT_EQ(SendMessageW(item, BM_GETCHECK, 0, 0), BST_CHECKED);
  for (int run = 0; run < 2; ++run) program.Click("Button1");  // twice: one listing

  EXPECT_EQ(Lines(program.Text("Memo1")), ExactListing(c.lastHalving));

  // The last line's first character lies inside the memo's client area.
  const HWND memo = program.Control("Memo1");
  const LRESULT lastLine = SendMessageW(memo, EM_GETLINECOUNT, 0, 0) - 2;  // before the final break's empty line
  const LRESULT start = SendMessageW(memo, EM_LINEINDEX, lastLine, 0);
  const LRESULT position = SendMessageW(memo, EM_POSFROMCHAR, start, 0);
  const int y = static_cast<short>(HIWORD(position));
  EXPECT_GE(y, 0);
  EXPECT_LT(y + 13, ClientRect(memo).bottom) << "the last line is in view";
}

INSTANTIATE_TEST_SUITE_P(Precisions, ZelvarRun,
                         testing::Values(EpsilonCase{"single", 23}, EpsilonCase{"double", 52},
                                         EpsilonCase{"extended", 63}));

// The memo is an editor: Enter breaks the line there (and presses no button).
TEST(Zelvar, TheMemoTakesTypingAndEnter) {
  Program program("Zelvar");
  const HWND memo = program.Control("Memo1");
  program.Click(memo);
  SendMessageW(memo, EM_SETSEL, 5, 5);  // after "Memo1", as the End key would put it
  program.Type(L"x");
  program.Press(VK_RETURN);
  program.Type(L"y");
  EXPECT_EQ(program.Text(memo), "Memo1x\ny");
  EXPECT_EQ(program.NameOf(program.Focus()), "Memo1");
}

// ---- Minimising ----------------------------------------------------------------------

// The minimise box takes the whole program to its taskbar button: the form is hidden with
// the application window, and restoring (a click on the button) shows it again, with the
// focus back where it was.
TEST(Minimise, HidesTheFormWithTheTaskbarButtonAndRestoreBringsBackItsFocus) {
  Program program("Quindle2");
  program.Click("EditEps");
  const HWND application = program.ApplicationWindow();
  ASSERT_NE(application, nullptr);
  PostMessageW(program.Form(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
  program.Settle();
  EXPECT_TRUE(driver::WaitFor([&] { return IsIconic(application) && !IsWindowVisible(program.Form()); },
                              std::chrono::seconds(5)))
      << "iconic: " << IsIconic(application) << ", form visible: " << IsWindowVisible(program.Form());

  PostMessageW(application, WM_SYSCOMMAND, SC_RESTORE, 0);
  program.Settle();
  EXPECT_TRUE(driver::WaitFor([&] { return !IsIconic(application) && IsWindowVisible(program.Form()); },
                              std::chrono::seconds(5)));
  EXPECT_TRUE(driver::WaitFor([&] { return program.NameOf(program.Focus()) == "EditEps"; },
                              std::chrono::seconds(5)))
      << "focus on " << program.NameOf(program.Focus());
  RECT frame{};
  GetWindowRect(program.Form(), &frame);
  EXPECT_EQ(frame.left, 201) << "where it was";
  EXPECT_EQ(frame.top, 173);
}

// ---- Quindle1 ------------------------------------------------------------------------

TEST(Quindle1, RunSingleShowsWhereTheSumStalls) {
  Program program("Quindle1");
  EXPECT_EQ(program.Text("Edit1"), "0");
  EXPECT_EQ(program.Text("Edit2"), "0");
  program.Click("Button1");
  EXPECT_EQ(program.Text("Edit1"), "2097153");
  EXPECT_EQ(program.Text("Edit2"), "15.4036827087402");
}

}  // namespace

// Quindle2 under Windows: typed inputs, both buttons, the five results and the message
// box, read and copied as a user would, in a "." and in a "," locale.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "program_driver.h"

namespace {

using driver::Program;

struct SeriesCase {
  const char* x;
  const char* eps;
  const char* button;
  // Results the click leaves (an edit's name: untouched since the start), and for an error
  // the message with its full stop.
  std::vector<std::pair<std::string, std::string>> results;
  const char* message;
};

void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.button << " x=" << c.x << " eps=" << c.eps; }

std::vector<std::pair<std::string, std::string>> Results(
    const Program& program, const std::vector<std::pair<std::string, std::string>>& expected) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& [edit, text] : expected) texts.emplace_back(edit, program.Text(edit));
  return texts;
}

const std::vector<std::pair<std::string, std::string>> kUntouched = {
    {"EditN", "EditN"}, {"EditSum", "EditSum"}, {"EditE", "EditE"}, {"EditSumI", "EditSumI"}, {"EditEI", "EditEI"}};

// The box the click left up: its caption and text, Ctrl+C's copy, then OK by the keyboard.
struct Box {
  std::string caption, text;
  std::wstring copied;
};

Box AnswerBox(Program& program) {
  HWND box = nullptr;
  EXPECT_TRUE(driver::WaitFor([&] { return (box = program.MessageBox()) != nullptr; })) << "no message box";
  if (!box) return {};
  Box seen{program.Text(box), program.MessageBoxText(box), {}};
  SetForegroundWindow(box);
  driver::SetClipboardText(L"");
  program.Press('C', true);
  seen.copied = driver::ClipboardText();
  program.Press(VK_RETURN);
  EXPECT_TRUE(driver::WaitFor([&] { return program.MessageBox() == nullptr; })) << "the box stays up";
  // As a user sees the form active again before typing on.
  EXPECT_TRUE(driver::WaitFor([&] { return program.FormIsActive(); })) << program.InputState();
  program.Settle();
  return seen;
}

// As the box shows a report: a quote with right-to-left text in it set apart in a bidi
// isolate (left-to-right text throughout reads the same without).
std::string Displayed(const std::string& message) {
  const std::size_t open = message.find('\''), close = message.rfind('\'');
  const bool rightToLeft = message.find("\u05D0") != std::string::npos;  // the one the cases use
  if (open == std::string::npos || open == close || !rightToLeft) return message;
  return message.substr(0, open + 1) + "\u2068" + message.substr(open + 1, close - open - 1) + "\u2069" +
         message.substr(close);
}

std::wstring WindowsCopy(const std::string& message) {
  const std::wstring rule = L"---------------------------\r\n";
  return rule + L"Quindle2\r\n" + rule + driver::Wide(message) + L"\r\n" + rule + L"OK   \r\n" + rule;
}

class Quindle2Run : public testing::TestWithParam<SeriesCase> {};

TEST_P(Quindle2Run, ShowsTheResultsOrTheMessageBox) {
  const SeriesCase& c = GetParam();
  Program program("Quindle2");
  program.TypeInto("EditX", c.x);
  program.TypeInto("EditEps", c.eps);
  const HWND button = program.Control(c.button);
  program.Click(button);
  if (c.message) {
    const Box box = AnswerBox(program);
    EXPECT_EQ(box.caption, "Quindle2");
    EXPECT_EQ(box.text, Displayed(c.message));
    EXPECT_EQ(box.copied, WindowsCopy(c.message)) << "Ctrl+C copies the box in Windows' layout";
    EXPECT_EQ(program.Focus(), button) << "the clicked button has the focus again";
  }
  EXPECT_EQ(Results(program, c.results), c.results);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Quindle2Run,
    testing::Values(
        SeriesCase{"-9.5", "1.0e-9", "Button1",
                   {{"EditN", "42"}, {"EditSum", "2.13607945624972E-5"}, {"EditE", "7.48518298877006E-5"},
                    {"EditSumI", "46814.7379571584"}, {"EditEI", "13359.7268296619"}},
                   nullptr},
        SeriesCase{"-9.5", "1.0e-9", "Button2",
                   {{"EditN", "42"}, {"EditSum", "7.48517624787493E-5"}, {"EditE", "7.48518298877006E-5"},
                    {"EditSumI", "13359.7388609774"}, {"EditEI", "13359.7268296619"}},
                   nullptr},
        SeriesCase{"9.5", "1.0e-9", "Button1",
                   {{"EditN", "42"}, {"EditSum", "13359.7255859375"}, {"EditE", "13359.7268296619"},
                    {"EditSumI", "7.48518368560357E-5"}, {"EditEI", "7.48518298877006E-5"}},
                   nullptr},
        SeriesCase{"9.5", "1.0e-9", "Button2",
                   {{"EditN", "42"}, {"EditSum", "13359.7268296618"}, {"EditE", "13359.7268296619"},
                    {"EditSumI", "7.48518298877012E-5"}, {"EditEI", "7.48518298877006E-5"}},
                   nullptr},
        SeriesCase{"  0  ", "1.0e-9", "Button2",
                   {{"EditN", "2"}, {"EditSum", "1"}, {"EditE", "1"}, {"EditSumI", "1"}, {"EditEI", "1"}}, nullptr},
        SeriesCase{"-1", "2", "Button1",
                   {{"EditN", "2"}, {"EditSum", "0"}, {"EditE", "0.367879441171442"}, {"EditSumI", "EditSumI"},
                    {"EditEI", "EditEI"}},
                   "Floating point division by zero."},
        SeriesCase{"100", "1.0e-9", "Button1", kUntouched, "Floating point overflow."},
        SeriesCase{"abc", "1.0e-9", "Button2", kUntouched, "'abc' is not a valid floating point value."},
        SeriesCase{"1", "", "Button1", kUntouched, "'' is not a valid floating point value."},
        SeriesCase{"\u05D0 12", "1", "Button1", kUntouched, "'\u05D0 12' is not a valid floating point value."}));

TEST(Quindle2, RunDoubleWithXOf100CompletesWith290Terms) {
  Program program("Quindle2");
  program.TypeInto("EditX", "100");
  program.Click("Button2");
  const std::vector<std::pair<std::string, std::string>> results = {
      {"EditN", "290"}, {"EditSum", "2.68811714181614E43"}, {"EditE", "2.68811714181614E43"},
      {"EditSumI", "3.72007597602084E-44"}, {"EditEI", "3.72007597602084E-44"}};
  EXPECT_EQ(Results(program, results), results);
  EXPECT_EQ(program.MessageBox(), nullptr);
}

// A "," locale: set in the regional settings before the program starts, as a German
// user's would be, and put back to "." afterwards, whatever the test's outcome.
class CommaLocale : public testing::Test {
 protected:
  void SetUp() override { driver::SetDecimalSeparator(L","); }
  void TearDown() override { driver::SetDecimalSeparator(L"."); }
};

TEST_F(CommaLocale, Quindle2ReadsAndWritesTheComma) {
  Program program("Quindle2");
  program.Click("Button1");
  const Box box = AnswerBox(program);
  EXPECT_EQ(box.text, Displayed("'-9.5' is not a valid floating point value."));
  program.TypeInto("EditX", "-9,5");
  program.TypeInto("EditEps", "1,0e-9");
  EXPECT_EQ(program.Text("EditX") + " " + program.Text("EditEps"), "-9,5 1,0e-9") << program.InputState();
  program.Click("Button1");
  EXPECT_TRUE(driver::WaitFor([&] { return program.Text("EditSum") != "EditSum"; })) << program.InputState();
  EXPECT_EQ(program.Text("EditSum"), "2,13607945624972E-5");
  EXPECT_EQ(program.Text("EditE"), "7,48518298877006E-5");
  EXPECT_EQ(program.MessageBox(), nullptr);
}

// A megabyte on the clipboard is refused at once, the edit says why in a balloon, and the
// window answers on; a long text
// that is taken is reported in a box that fits on the screen, the quote shortened in its
// middle, and Ctrl+C copies the whole message.
TEST(Quindle2, AMegabyteOfPastedTextIsRefusedWithoutHanging) {
  Program program("Quindle2");
  driver::SetClipboardText(std::wstring(1 << 20, L'7'));
  program.Click("EditX");
  SendMessageW(program.Control("EditX"), EM_SETSEL, 0, -1);
  program.Press('V', true);
  EXPECT_EQ(program.Text("EditX"), "-9.5");
  HWND balloon = nullptr;
  EXPECT_TRUE(driver::WaitFor([&] { return (balloon = program.ShownWindow(L"tooltips_class32")) != nullptr; },
                              std::chrono::seconds(5)));
  if (balloon) {
    EXPECT_EQ(program.Text(balloon),
              "The text on the clipboard is 1,048,576 characters long. At most 32,767 can be pasted here.");
    RECT tip{}, edit{};
    GetWindowRect(balloon, &tip);
    GetWindowRect(program.Control("EditX"), &edit);
    EXPECT_TRUE(tip.left < edit.right && tip.right > edit.left) << "the balloon points at the edit";
  }
  program.Click("Button1");
  EXPECT_EQ(program.Text("EditSum"), "2.13607945624972E-5") << "the window answers";
}

TEST(Quindle2, ALongTextIsShortenedInTheBoxAndCopiedWhole) {
  Program program("Quindle2");
  const std::string pasted(5000, 'x');
  driver::SetClipboardText(driver::Wide(pasted));
  program.Click("EditX");
  SendMessageW(program.Control("EditX"), EM_SETSEL, 0, -1);
  program.Press('V', true);
  ASSERT_EQ(program.Text("EditX"), pasted);
  program.Click("Button2");
  HWND box = nullptr;
  ASSERT_TRUE(driver::WaitFor([&] { return (box = program.MessageBox()) != nullptr; }));
  RECT frame{}, work{}, ok{};
  GetWindowRect(box, &frame);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  GetWindowRect(GetDlgItem(box, IDOK), &ok);
  EXPECT_LE(frame.right - frame.left, work.right - work.left) << "the box fits the screen";
  EXPECT_TRUE(ok.left >= work.left && ok.right <= work.right && ok.bottom <= work.bottom) << "OK is in sight";
  // The quote shortened in its middle: 30 characters each side of an ellipsis.
  EXPECT_EQ(program.MessageBoxText(box),
            "'" + std::string(30, 'x') + "\u2026" + std::string(30, 'x') + "' is not a valid floating point value.");
  const Box seen = AnswerBox(program);
  EXPECT_EQ(seen.copied, WindowsCopy("'" + pasted + "' is not a valid floating point value."));
  EXPECT_EQ(program.Text("EditX"), pasted);
}

}  // namespace

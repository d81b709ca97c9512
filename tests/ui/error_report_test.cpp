// The error report: its texts (the full stop, the quote as shown, the copy), and every
// error that escapes a handler or any other callback, reported under the floating-point
// setting while the window goes on.
#include <cfenv>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "headless_fixture.h"
#include "numeric/fp_exceptions.h"
#include "numeric/fp_setting.h"
#include "ui/error_report.h"

// Checks the error report from its text rules up to the box the user sees. The text functions are
// tested with tables of given and expected strings; after that, handlers and a bare callback
// throw, and the tests read the boxes the headless backend recorded. TLayerForm::Action is static,
// so a test that needs a handler sets its own before it clicks Button1.
struct TextCase {
  const char* what;
  std::string given, expected;
};
// GoogleTest finds this through the argument's type, so it has to stay in the namespace of
// TextCase; without it a failure would print the raw bytes of the struct.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class ErrorReportTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ErrorReportTextTest, FullStopUnlessTheLastByteSortsBelowIt) {
  EXPECT_EQ(ErrorReportText(GetParam().given), GetParam().expected);
}

// The full stop is 0x2E: '!' (0x21), the apostrophe (0x27) and '-' (0x2D) lie below it and get
// none, while '/' (0x2F) does. The last byte of "ü" is 0xBC, which is negative in a signed char,
// so the case holds only if bytes are compared as unsigned.
INSTANTIATE_TEST_SUITE_P(
    Rule, ErrorReportTextTest,
    testing::Values(TextCase{"empty", "", ""},
                    TextCase{"letter", "Floating point overflow", "Floating point overflow."},
                    TextCase{"digit", "code 42", "code 42."},
                    TextCase{"full stop", "Done.", "Done."},
                    TextCase{"exclamation", "Stop!", "Stop!"},  // '!' sorts below '.'
                    TextCase{"hyphen", "a-", "a-"},             // so does '-'
                    TextCase{"slash", "a/", "a/."},             // '/' sorts just above
                    TextCase{"apostrophe", "'x'", "'x'"},
                    TextCase{"non-ASCII", "Größe ü", "Größe ü."},
                    TextCase{"markup", "<b>bold</b>", "<b>bold</b>."}));

class ErrorReportDisplayTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ErrorReportDisplayTextTest, QuoteShortenedOnOneLineIsolatedOnlyWhenRightToLeft) {
  EXPECT_EQ(ErrorReportDisplayText(GetParam().given), GetParam().expected);
}

namespace {
// Begins with the closing apostrophe, so Quote and Isolated add only the opening one.
const std::string kTail = "' is not a valid floating point value.";
std::string Quote(const std::string& text) { return "'" + text + kTail; }
// U+2068 opens a directional isolate and U+2069 closes it, which keeps a right-to-left quote from
// reordering the sentence around it.
std::string Isolated(const std::string& text) { return "'\u2068" + text + "\u2069" + kTail; }
// Parentheses matter here: braces would make a string of two characters, not thirty.
const std::string k30a(30, 'a'), k30c(30, 'c');
}  // namespace

// Up to 61 characters stay whole; with 62, the first 30 and the last 30 are kept around an
// ellipsis. In the megabyte case the Hebrew letter is the 30th character from the end, so it
// survives the cut and brings the isolate with it. A stray U+2069 is dropped, as it would end the
// isolate early, and an isolate left open gets its own end inside the outer one. A line break of
// any of the three kinds becomes one space.
INSTANTIATE_TEST_SUITE_P(
    Rule, ErrorReportDisplayTextTest,
    testing::Values(
        TextCase{"no quote", "Floating point overflow.", "Floating point overflow."},
        TextCase{"one apostrophe", "It's wrong.", "It's wrong."},
        TextCase{"left to right", Quote("abc"), Quote("abc")},
        TextCase{"Hebrew", Quote("\u05D0\u05D1 1,5"), Isolated("\u05D0\u05D1 1,5")},
        TextCase{"Arabic digits and mark", Quote("\u0661\u066B\u0665"), Isolated("\u0661\u066B\u0665")},
        TextCase{"beyond the BMP", Quote("\U00010900x"), Isolated("\U00010900x")},
        TextCase{"override", Quote("1\u202E5"), Isolated("1\u202E5")},
        TextCase{"a stray isolate end", Quote("\u2069\u202E1.5"), Isolated("\u202E1.5")},
        TextCase{"an isolate left open", Quote("\u20671.5"), Isolated("\u20671.5\u2069")},
        TextCase{"line breaks", Quote("1\n2\r3\u20294"), Quote("1 2 3 4")},
        TextCase{"61 characters kept", Quote(k30a + "b" + k30c), Quote(k30a + "b" + k30c)},
        TextCase{"62 shortened", Quote(k30a + "bb" + k30c), Quote(k30a + "\u2026" + k30c)},
        TextCase{"a megabyte shortened", Quote(k30a + std::string(1 << 20, 'b') + "\u05D0" + std::string(29, 'c')),
                 Isolated(k30a + "\u2026\u05D0" + std::string(29, 'c'))},
        TextCase{"first to last apostrophe", "'a'b' c", "'a'b' c"}));

// The copy carries the quote in full, here 100000 digits, where the shown text would be shortened.
TEST(ErrorReportCopyTextTest, WholeReportInWindowsLayout) {
  const std::string longQuote = Quote(std::string(100000, '7'));
  EXPECT_EQ(ErrorReportCopyText("Quindle2", longQuote),
            "---------------------------\nQuindle2\n---------------------------\n" + longQuote +
                "\n---------------------------\nOK   \n---------------------------\n");
}

TEST(CallbackTest, CallingNeverThrows) {
  // This looks only at the noexcept of the call operator. An exception leaving such a function
  // ends the program, so it has to be caught inside.
  static_assert(std::is_nothrow_invocable_v<const window_system::Callback&>);
  window_system::Callback none;
  EXPECT_FALSE(none);
  none();  // a callback never set does nothing
}

struct ErrorCase {
  const char* what;
  // A plain function pointer, so the lambdas in the table must capture nothing.
  void (*fail)();
  const char* report;
};
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.what; }

// WithParamInterface adds the parameter alone, as HeadlessLayerTest already is a testing::Test;
// TestWithParam would bring in a second one.
class EscapedErrorTest : public HeadlessLayerTest, public testing::WithParamInterface<ErrorCase> {};

// The rest of the handler is abandoned, what it wrote stays, the window goes on; the box
// has the title, the shown text and the copy text the layer made for it.
TEST_P(EscapedErrorTest, ReportedAndTheWindowGoesOn) {
  TLayerForm* form = CreateLayerForm();
  TObject* sender = nullptr;
  TLayerForm::Action = [&sender](TLayerForm& f, TObject* s) {
    sender = s;
    f.Edit1->SetText("before");
    GetParam().fail();
    f.Edit1->SetText("after");
  };
  headless::Click(*form->Button1);
  EXPECT_EQ(sender, form->Button1);
  // Asserted, since front() on an empty list would be undefined.
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  const headless::ShownBox& box = headless::ShownBoxes().front();
  EXPECT_EQ(box.caption, "ui_headless_test");
  EXPECT_EQ(box.text, ErrorReportDisplayText(GetParam().report));
  // Made from the report, not from the shown text: for the right-to-left case the copy has no
  // isolates, while the box does.
  EXPECT_EQ(box.copyText, ErrorReportCopyText("ui_headless_test", GetParam().report));
  EXPECT_TRUE(box.settingInForce);
  EXPECT_EQ(form->Edit1->Text(), "before");
  // The second button's handler writes "working" and the count of boxes stays at one, which shows
  // that the form still answers and nothing is reported twice.
  headless::Click(*form->Button2);
  EXPECT_EQ(form->Edit1->Text(), "working");
  EXPECT_EQ(headless::ShownBoxes().size(), 1u);
}

// The int is no std::exception and carries no text, hence the fixed report. "bad" gets its full
// stop from the text rule.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, EscapedErrorTest,
    testing::Values(
        ErrorCase{"EOverflow", [] { throw EOverflow(); }, "Floating point overflow."},
        ErrorCase{"EZeroDivide", [] { throw EZeroDivide(); }, "Floating point division by zero."},
        ErrorCase{"EInvalidOp", [] { throw EInvalidOp(); }, "Invalid floating point operation."},
        ErrorCase{"EConvertError", [] { throw EConvertError("'abc' is not a valid floating point value"); },
                  "'abc' is not a valid floating point value."},
        ErrorCase{"right-to-left input",
                  [] { throw EConvertError("'\u05D0' is not a valid floating point value"); },
                  "'\u05D0' is not a valid floating point value."},
        ErrorCase{"std::exception", [] { throw std::runtime_error("bad"); }, "bad."},
        ErrorCase{"anything else", [] { throw 42; }, "Unknown error."}));

// The texts are written out here, since the parametrised test takes its expected ones from the
// same functions the layer may use and would follow a change in them.
TEST_F(HeadlessLayerTest, TheShownTextsAreExact) {
  TLayerForm* form = CreateLayerForm();
  TLayerForm::Action = [](TLayerForm&, TObject*) {
    throw EConvertError("'\u05D0' is not a valid floating point value");
  };
  headless::Click(*form->Button1);
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_EQ(headless::ShownBoxes()[0].text, "'\u2068\u05D0\u2069' is not a valid floating point value.");
  EXPECT_EQ(headless::ShownBoxes()[0].copyText,
            "---------------------------\nui_headless_test\n---------------------------\n"
            "'\u05D0' is not a valid floating point value.\n"
            "---------------------------\nOK   \n---------------------------\n");
}

TEST_F(HeadlessLayerTest, HandlerStartsUnderTheSetting) {
  TLayerForm* form = CreateLayerForm();
  bool inForce = false;
  TLayerForm::Action = [&inForce](TLayerForm&, TObject*) { inForce = FloatingPointSettingInForce(); };
  // Puts the unit out of the setting, so inForce turns true only if the setting is applied again
  // before the handler runs.
  std::fesetround(FE_TOWARDZERO);
  headless::Click(*form->Button1);
  EXPECT_TRUE(inForce);
  // Leaves the unit under the setting for the tests that follow, whatever the click did.
  ApplyFloatingPointSetting();
}

// The failing computation left the unit astray: the setting is back before the box
// shows; and whatever showing the box does to the unit, the setting is back after it.
TEST_F(HeadlessLayerTest, SettingRestoredBeforeAndAfterTheBox) {
  TLayerForm* form = CreateLayerForm();
  TLayerForm::Action = [](TLayerForm&, TObject*) {
    std::fesetround(FE_UPWARD);
    throw EInvalidOp();
  };
  // Has the box itself upset the unit, so the last check holds only if the setting is applied
  // again after the box. The value recorded in the box covers the time before it, when the handler
  // had left rounding upward.
  headless::SetBoxDisturbsSetting(true);
  headless::Click(*form->Button1);
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_TRUE(headless::ShownBoxes()[0].settingInForce);
  EXPECT_TRUE(FloatingPointSettingInForce());
}

// Not only handlers: whatever a callback of the layer throws is reported, not thrown.
TEST_F(HeadlessLayerTest, AnyCallbackReportsInsteadOfThrowing) {
  // Called directly, with no form or click, so the report has to come from Guarded's wrapper
  // alone.
  const window_system::Callback failing = window_system::Guarded([] { throw std::runtime_error("lost"); });
  failing();
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_EQ(headless::ShownBoxes()[0].text, "lost.");
}

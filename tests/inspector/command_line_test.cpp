// A run named on the command line, on the headless window layer: the texts typed, the run
// made and the inspector opened on the number named once the window is shown, as by hand;
// --help and a wrong option answered in a box (no console here) with exit codes 0 and 2.
// Built once per program: FORM_HEADER and INSPECTOR_HEADER name its units, CASES its table.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include FORM_HEADER
#include INSPECTOR_HEADER
#include "ui/headless/headless_access.h"
#include "ui/headless/headless_files.h"

namespace {

struct Case {
  std::vector<std::string> arguments;
  std::vector<std::pair<std::string, std::string>> texts;  // window's control -> its text
  std::string shown;  // the inspector's Shown field, "" when it is not to open
  std::string box;    // the start of the one box shown, "" for none
  std::string link;   // what "Copy link" then copies: the command line of the run shown
};

#if defined(ZELVAR)
constexpr const char* kProgram = "Zelvar";
const std::vector<RunOption>& kOptions = kZelvarOptions;
const Case kCases[] = {
    {{"--run=double", "--inspect-line=53"}, {}, "2.22044604925031E-16: line 53, double", "",
     "program --run=double --inspect-line=53"},
    {{"--run=single", "--inspect-line=24", "--row=25"}, {}, "5.96046447753906E-8: tested after line 24, not listed, single", "",
     "program --run=single --inspect-line=24 --row=25"},
    {{"--precision=extended"}, {}, "", "", "program --precision=extended"},
};
const char* const kField = "Memo1";
#elif defined(QUINDLE2)
constexpr const char* kProgram = "Quindle2";
const std::vector<RunOption>& kOptions = kQuindle2Options;
const Case kCases[] = {
    {{"--x=-9,5", "--eps=1,0e-9", "--sep=,", "--run=single", "--inspect=Sum"},
     {{"EditX", "-9.5"}, {"EditSum", "2.13607945624972E-5"}}, "2.13607945624972E-5: Sum, single, pass 41", "",
     "program --x=-9.5 --eps=1.0e-9 --run=single --inspect=Sum"},
    {{"--x=9.5", "--run=double", "--inspect=SumI"}, {{"EditN", "42"}}, "7.48518298877012E-5: 1/Sum, double run, in extended", "",
     "program --x=9.5 --eps=1.0e-9 --run=double --inspect=SumI"},
    {{"--x=abc", "--run=single", "--inspect=Sum"}, {{"EditX", "abc"}}, "", "'abc' is not a valid floating point value.",
     "program --x=abc --eps=1.0e-9 --run=single --inspect=Sum"},
#ifdef _WIN32  // quoted as Windows splits a command line
    {{"--x=1 2", "--eps=it's"}, {{"EditX", "1 2"}}, "", "", "program \"--x=1 2\" \"--eps=it's\""},
#else
    {{"--x=1 2", "--eps=it's"}, {{"EditX", "1 2"}}, "", "", "program '--x=1 2' '--eps=it'\\''s'"},
#endif
};
const char* const kField = "EditSum";
#else
constexpr const char* kProgram = "Quindle1";
const std::vector<RunOption>& kOptions = kQuindle1Options;
const Case kCases[] = {
    {{"--run", "--inspect=N"}, {{"Edit1", "2097153"}}, "2097153: N, single, after pass 2097152", "",
     "program --run --inspect=N"},
    {{"--inspect=Sum"}, {{"Edit1", "0"}}, "", "", "program"},
};
const char* const kField = "Edit2";
#endif

// Starts the program as its main block does, with these arguments; returns its exit code.
int Start(const std::vector<std::string>& arguments) {
  static std::vector<std::string> kept;
  static std::vector<char*> argv;
  static int argc;
  kept = arguments;
  kept.insert(kept.begin(), "program");
  argv.clear();
  for (std::string& a : kept) argv.push_back(a.data());
  argv.push_back(nullptr);
  argc = static_cast<int>(kept.size());
  headless::SetLocaleDecimalPoint(".");
  headless::ShownBoxes().clear();
  Application->Initialize(argc, argv.data());
  const RunArguments run = ParseRunArguments(Application->Arguments(), kOptions);
  if (const std::optional<int> exitCode = Application->Answer(run, kOptions)) return *exitCode;
  Application->CreateForm(Form1);
  AttachInspector(*Form1, run);
  return -1;
}

std::string ShownInInspector() {
  const auto& owned = headless::RecordOf(*Application->MainForm()).owned;
  if (owned.empty()) return "";
  const NativeControl* shown = headless::ControlNamed(*owned.front(), "Shown");
  return shown ? shown->text : "";
}

// "Copy link" chosen from a control's context menu; what it put on the clipboard.
std::string CopyLink(NativeControl& control) {
  headless::Clipboard().clear();
  headless::RightClick(control, {2, 2});
  if (!headless::OpenMenu()) return "(no menu)";
  int index = -1;
  for (std::size_t i = 0; i < headless::OpenMenu()->items.size(); ++i)
    if (headless::OpenMenu()->items[i].caption == "Copy link") index = static_cast<int>(i);
  const window_system::ChoiceCallback chosen = headless::OpenMenu()->chosen;
  headless::OpenMenu().reset();
  chosen(index);
  return index < 0 ? "(no Copy link)" : headless::Clipboard();
}

// The arguments of a command line as the shell would split it (single quotes, or on
// Windows double quotes, around a word).
std::vector<std::string> ArgumentsOf(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, escaped = false, any = false;
#ifdef _WIN32
  constexpr char kQuote = '"';
#else
  constexpr char kQuote = '\'';
#endif
  for (const char c : line) {
    if (escaped) {
      word += c;
      escaped = false;
    } else if (c == kQuote) {
      quoted = !quoted;
      any = true;
    } else if (c == '\\' && !quoted) {
      escaped = true;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

// The link the window and the inspector copy, and the run that link makes, whose link is
// the same again.
TEST(CommandLine, CopyLinkGivesTheCommandLineOfWhatIsShown) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.link);
    ASSERT_EQ(Start(c.arguments), -1);
    std::string fromField, fromInspector, again;
    Application->WhenShown([&] {
      fromField = CopyLink(Form1->FindControl(kField)->Native());
      const auto& owned = headless::RecordOf(*Application->MainForm()).owned;
      if (!owned.empty() && owned.front()->visible) fromInspector = CopyLink(*headless::ControlNamed(*owned.front(), "Shown"));
    });
    Application->Run();
    EXPECT_EQ(fromField, c.link);
    if (!c.shown.empty()) EXPECT_EQ(fromInspector, c.link);
    std::vector<std::string> arguments = ArgumentsOf(c.link);
    arguments.erase(arguments.begin());
    if (arguments.empty()) continue;
    ASSERT_EQ(Start(arguments), -1);
    Application->WhenShown([&] { again = CopyLink(Form1->FindControl(kField)->Native()); });
    Application->Run();
    EXPECT_EQ(again, c.link);
  }
}

// Where the program knows its address (a page), that is the link.
TEST(CommandLine, CopyLinkGivesThePagesAddressWhereThereIsOne) {
  ASSERT_EQ(Start({}), -1);
  headless::PageLinkForTests() = "https://example.org/explorers/page.html#run";
  std::string copied;
  Application->WhenShown([&] { copied = CopyLink(Form1->FindControl(kField)->Native()); });
  Application->Run();
  headless::PageLinkForTests().clear();
  EXPECT_EQ(copied, "https://example.org/explorers/page.html#run");
}

TEST(CommandLine, MakesTheRunAndInspectsAsByHand) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.arguments.front());
    ASSERT_EQ(Start(c.arguments), -1);
    // What the window shows once the command line has been followed, read before Run's
    // loop (and, on this backend, its end) takes the window down.
    std::vector<std::string> texts;
    std::string shown;
    Application->WhenShown([&] {
      for (const auto& entry : c.texts) texts.push_back(headless::RecordOf(*Form1->FindControl(entry.first)).text);
      shown = ShownInInspector();
    });
    EXPECT_EQ(ShownInInspector(), "") << "nothing before the window is shown";
    Application->Run();
    for (std::size_t i = 0; i < c.texts.size(); ++i) EXPECT_EQ(texts.at(i), c.texts[i].second) << c.texts[i].first;
    EXPECT_EQ(shown, c.shown);
    const std::vector<headless::ShownBox>& boxes = headless::ShownBoxes();
    EXPECT_EQ(boxes.size(), c.box.empty() ? 0u : 1u);
    if (!boxes.empty()) {
      EXPECT_TRUE(boxes[0].text.starts_with(c.box)) << boxes[0].text;
    }
  }
}

#ifdef README_PATH
std::string FileText(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The `quoted` items of a README table's cell.
std::vector<std::string> Quoted(const std::string& cell) {
  std::vector<std::string> items;
  for (std::size_t at = cell.find('`'); at != std::string::npos; at = cell.find('`', at)) {
    const std::size_t end = cell.find('`', at + 1);
    items.push_back(cell.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return items;
}

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, by);)
    if (!part.empty()) parts.push_back(part);
  return parts;
}

// The README's exercise table gives each run as a link and as a command line: the command
// line opens the inspector on the number the exercise sheet says its link shows.
TEST(CommandLine, TheReadmesCommandLinesShowWhatTheExerciseSheetsLinksShow) {
  const std::string readme = FileText(README_PATH), sheet = FileText(EXERCISES_PATH);
  const std::size_t table = readme.find("| Predict | Link | On the desktop |");
  ASSERT_NE(table, std::string::npos);
  int checked = 0;
  for (const std::string& line : Split(readme.substr(table, readme.find("\n\n", table) - table), '\n')) {
    const std::vector<std::string> cells = Split(line, '|');
    if (cells.size() != 3 || cells[1].find('`') == std::string::npos) continue;
    const std::vector<std::string> links = Quoted(cells[1]), commands = Quoted(cells[2]);
    ASSERT_EQ(links.size(), commands.size()) << line;
    for (std::size_t k = 0; k < links.size(); ++k) {
      std::vector<std::string> words = Split(commands[k], ' ');
      if (words.front() != kProgram || commands[k].find("...") != std::string::npos) continue;
      std::string href = links[k];
      for (std::size_t at = href.find('&'); at != std::string::npos; at = href.find('&', at + 5)) href.replace(at, 1, "&amp;");
      const std::size_t link = sheet.find("href=\"" + href + "\" data-shows=\"");
      ASSERT_NE(link, std::string::npos) << href;
      const std::size_t value = sheet.find("data-shows=\"", link) + 12;
      const std::string shows = sheet.substr(value, sheet.find('"', value) - value);
      SCOPED_TRACE(commands[k]);
      words.erase(words.begin());
      ASSERT_EQ(Start(words), -1);
      std::string shown;
      Application->WhenShown([&] { shown = ShownInInspector(); });
      Application->Run();
      EXPECT_TRUE(shown.starts_with(shows + ":")) << shown << " against " << shows;
      ++checked;
    }
  }
  EXPECT_GT(checked, 0);
}
#endif

TEST(CommandLine, HelpAndAWrongOptionEndTheProgramWithABox) {
  EXPECT_EQ(Start({"--help"}), 0);
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_EQ(headless::ShownBoxes()[0].text, RunUsage("program", kOptions));
  EXPECT_EQ(Start({"--colour=red"}), 2);
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_EQ(headless::ShownBoxes()[0].text, "Unknown option \"--colour\".\nprogram --help lists the options.\n");
  EXPECT_EQ(Start({"--row=-1"}), 2);
  EXPECT_EQ(headless::ShownBoxes()[0].text,
            "\"-1\" is not a value of \"--row\": a positive whole number is.\nprogram --help lists the options.\n");
}

}  // namespace

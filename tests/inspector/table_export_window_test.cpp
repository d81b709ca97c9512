// The steps table and the picture exported from each program's inspector, on the headless
// window layer: "Copy table" gives the titles and every row as the run recorded them, every
// digit, though the table shows them cut; "Save table..." writes the same rows as CSV, with
// '.' for the decimal point under a comma locale too; "Save picture..." writes the SVG of
// what the picture shows. Built once per program: FORM_HEADER and INSPECTOR_HEADER name its
// units, and the run is made as by hand.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include FORM_HEADER
#include INSPECTOR_HEADER
#include INSPECTION_HEADER
#include "ui/headless/headless_access.h"
#include "ui/file_save.h"
#include "ui/headless/headless_files.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The run made and a number inspected, as a student would; the steps the run recorded.
Inspection RecordedInspection(char32_t separator);
StepsTable RunAndInspect(char32_t separator) { return RecordedInspection(separator).Steps; }
Inspection RecordedInspection(char32_t separator) {
#if defined(ZELVAR)
  headless::Select(*Form1->RadioGroup1, 0);
  headless::Click(*Form1->Button1);
  headless::PressCtrl(*Form1->Memo1, 'I');
  return InspectZelvarStep(RecordZelvarRun(EpsilonMethod::kSingle, separator), 0);
#elif defined(QUINDLE2)
  headless::Click(*Form1->Button1);
  headless::PressCtrl(*Form1->EditSum, 'I');
  return InspectQuindle2Step(RecordQuindle2Run(NumberFormat::kSingle, separator == U',' ? "-9,5" : "-9.5",
                                               separator == U',' ? "1,0e-9" : "1.0e-9", separator), 0);
#else
  headless::Click(*Form1->Button1);
  headless::PressCtrl(*Form1->Edit2, 'I');
  return InspectQuindle1Step(RecordQuindle1Run(separator), 0);
#endif
}

std::vector<std::string> Split(const std::string& text, char at) {
  std::vector<std::string> parts(1);
  for (const char c : text) {
    if (c == at) parts.emplace_back();
    else parts.back().push_back(c);
  }
  return parts;
}

// Tab-separated lines, each ended by "\n", back into cells.
Rows FromTabs(const std::string& text) {
  Rows rows;
  EXPECT_TRUE(text.ends_with("\n"));
  for (const std::string& line : Split(text.substr(0, text.size() - 1), '\n')) rows.push_back(Split(line, '\t'));
  return rows;
}

// RFC 4180 read back: quoted fields with doubled quotes, records ended by CRLF.
Rows FromCsv(const std::string& text) {
  Rows rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') rows.back().back() += text[i++];
      else if (c == '"') quoted = false;
      else rows.back().back() += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      rows.emplace_back(1);
    } else {
      EXPECT_NE(c, '\n') << "a bare line feed at " << i;
      rows.back().back() += c;
    }
  }
  EXPECT_EQ(rows.back(), std::vector<std::string>(1)) << "the last record ends in CRLF";
  rows.pop_back();
  return rows;
}

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class TableExport : public testing::Test {
 protected:
  void Start(const char* decimalPoint) {
    static int argc = 1;
    static char name[] = "table_export_window_test";
    static char* argv[] = {name, nullptr};
    headless::SetLocaleDecimalPoint(decimalPoint);
    Application->Initialize(argc, argv);
    Application->CreateForm(Form1);
    AttachInspector(*Form1);
    headless::ShownBoxes().clear();
    headless::SaveDialogsShown().clear();
  }
  void TearDown() override {
    Application->Shutdown();
    headless::SaveAnswer().reset();
    std::filesystem::remove_all(folder_);
  }
  static NativeWindow& Inspector() { return *headless::RecordOf(*Application->MainForm()).owned.front(); }
  static NativeControl& Steps() { return *headless::ControlNamed(Inspector(), "Steps"); }
  // The menu of a control of the inspector, opened by a right click, and its item chosen.
  static std::vector<std::string> Menu(NativeControl& control) {
    headless::RightClick(control, {4, 4});
    std::vector<std::string> captions;
    for (const auto& item : headless::OpenMenu()->items) captions.push_back(item.caption);
    const auto dismissed = headless::OpenMenu()->chosen;
    headless::OpenMenu().reset();
    dismissed(-1);
    return captions;
  }
  static void Choose(NativeControl& control, const std::string& caption) {
    headless::RightClick(control, {4, 4});
    int index = -1;
    for (std::size_t i = 0; i < headless::OpenMenu()->items.size(); ++i)
      if (headless::OpenMenu()->items[i].caption == caption) index = static_cast<int>(i);
    ASSERT_GE(index, 0) << caption;
    const auto chosen = headless::OpenMenu()->chosen;
    headless::OpenMenu().reset();
    chosen(index);
  }
  // Saves from `control`'s menu to `file` in a folder of the test's own.
  std::string SaveAs(NativeControl& control, const std::string& entry, const std::string& file, int type = 0) {
    std::filesystem::create_directories(folder_);
    headless::SaveAnswer() = window_system::SaveChoice{(folder_ / file).string(), type};
    Choose(control, entry);
    return Read(folder_ / file);
  }
  // One folder per program and test: ctest runs them side by side, and under node every
  // process has the same id.
  std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
      ("table_export_" + std::string(PROGRAM_ID) + "_" + testing::UnitTest::GetInstance()->current_test_info()->name() +
       "_" + std::to_string(::getpid()));
};

TEST_F(TableExport, CopyTableAndSaveTableGiveEveryRowInFull) {
  Start(".");
  const StepsTable steps = RunAndInspect(U'.');
  ASSERT_FALSE(steps.rows.empty());
  EXPECT_EQ(Menu(Steps()), (std::vector<std::string>{"Copy", "Copy table", "", "Save table..."}));
  Choose(Steps(), "Copy table");
  Rows expected = steps.rows;
  expected.insert(expected.begin(), steps.columns);
  EXPECT_EQ(FromTabs(headless::Clipboard()), expected);
  // The table shows some numbers cut: the copy has them whole.
  EXPECT_NE(Steps().rows, steps.rows);

  const std::string csv = SaveAs(Steps(), "Save table...", "steps.csv");
  EXPECT_EQ(FromCsv(csv), expected);
  ASSERT_EQ(headless::SaveDialogsShown().size(), 1u);
  EXPECT_EQ(headless::SaveDialogsShown()[0].suggested, "Steps.csv");
  EXPECT_TRUE(headless::ShownBoxes().empty());
}

// Under a comma locale the fields and the copy read "2,5"; the file is the same as under a
// full stop's, byte for byte, so that it opens the same everywhere.
TEST_F(TableExport, TheCsvIsTheSameUnderACommaLocale) {
  Start(".");
  RunAndInspect(U'.');
  const std::string withPoint = SaveAs(Steps(), "Save table...", "point.csv");
  Application->Shutdown();

  Start(",");
#if defined(QUINDLE2)
  headless::Type(*Form1->EditX, "-9,5");
  headless::Type(*Form1->EditEps, "1,0e-9");
#endif
  const StepsTable steps = RunAndInspect(U',');
  Choose(Steps(), "Copy table");
  Rows expected = steps.rows;
  expected.insert(expected.begin(), steps.columns);
  EXPECT_EQ(FromTabs(headless::Clipboard()), expected);
  EXPECT_NE(headless::Clipboard().find(','), std::string::npos);
  EXPECT_EQ(SaveAs(Steps(), "Save table...", "comma.csv"), withPoint);
}

// The SVG read by python3's XML parser: its size, then each text on a line of its own.
// The PNG read by python3's struct and zlib: its size, then its pixels' count.
std::string ReadBack(const std::filesystem::path& svg, const std::filesystem::path& png) {
  const std::filesystem::path script = svg.parent_path() / "read_back.py";
  std::ofstream(script) << "import struct, sys, zlib, xml.etree.ElementTree as ET\n"
                           "root = ET.parse(sys.argv[1]).getroot()\n"
                           "ns = '{http://www.w3.org/2000/svg}'\n"
                           "print(root.get('width'), root.get('height'))\n"
                           "for t in root.iter(ns + 'text'): print(t.text)\n"
                           "d = open(sys.argv[2], 'rb').read()\n"
                           "w, h = struct.unpack('>II', d[16:24])\n"
                           "at, idat = 8, b''\n"
                           "while at < len(d):\n"
                           "    n, t = struct.unpack('>I4s', d[at:at + 8])\n"
                           "    idat += d[at + 8:at + 8 + n] if t == b'IDAT' else b''\n"
                           "    at += 12 + n\n"
                           "print(w, h, len(zlib.decompress(idat)) == h * (1 + 3 * w))\n";
  const std::filesystem::path out = svg.parent_path() / "read_back.txt";
  const std::string command = "python3 " + script.string() + " " + svg.string() + " " + png.string() + " > " + out.string();
  EXPECT_EQ(std::system(command.c_str()), 0);
  return Read(out);
}

TEST_F(TableExport, SavePictureWritesItsSvgAndPngAtTheSizeShown) {
#ifdef _WIN32
  GTEST_SKIP() << "read back by python3, which a Windows build's test cannot start: checked in the other builds";
#endif
  Start(".");
  const Plot plot = RecordedInspection(U'.').Picture;
  NativeControl& picture = *headless::ControlNamed(Inspector(), "Plot");
  EXPECT_EQ(Menu(picture), std::vector<std::string>{"Save picture..."});
  SaveAs(picture, "Save picture...", "picture.svg");
  SaveAs(picture, "Save picture...", "picture.png", 1);
  ASSERT_EQ(headless::SaveDialogsShown().size(), 2u);
  EXPECT_EQ(headless::SaveDialogsShown()[0].suggested, "picture.svg");
  EXPECT_EQ(headless::SaveDialogsShown()[0].types.size(), 2u);

  const std::vector<std::string> lines = Split(ReadBack(folder_ / "picture.svg", folder_ / "picture.png"), '\n');
  const std::string size = std::to_string(picture.bounds.Width) + " " + std::to_string(picture.bounds.Height);
  EXPECT_EQ(lines.front(), size);
  EXPECT_EQ(lines.at(lines.size() - 2), size + " True");
  std::vector<std::string> texts(lines.begin() + 1, lines.end() - 2);
  std::vector<std::string> drawn;
  for (const auto& text : picture.drawing.texts) drawn.push_back(text.text);
  EXPECT_EQ(texts, drawn);  // every text the window shows, in its order
  const auto holds = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
  EXPECT_TRUE(holds(plot.title)) << plot.title;
  for (const PlotPanel& panel : plot.panels)
    for (const PlotSeries& series : panel.series)
      if (!series.name.empty()) {
        EXPECT_TRUE(holds(series.name)) << series.name;
      }
}

// A full disk: the program's error box says so, and nothing is left under the name chosen.
TEST_F(TableExport, AFailedSaveIsReportedAndLeavesNoFile) {
  Start(".");
  RunAndInspect(U'.');
  LimitFileWritesForTests(3);
  SaveAs(Steps(), "Save table...", "steps.csv");
  LimitFileWritesForTests(std::nullopt);
  ASSERT_EQ(headless::ShownBoxes().size(), 1u);
  EXPECT_EQ(headless::ShownBoxes()[0].text, "Cannot save \"" + (folder_ / "steps.csv").string() +
                                                "\": the disk is full, or the file could not be written to the end.");
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

}  // namespace

// What the layer writes for other programs: a table as tab-separated text and as CSV, a
// file written whole or not at all, and a PNG that an independent reader (python3's zlib
// and struct) decodes to the pixels given.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "numeric/fp_exceptions.h"
#include "ui/file_save.h"
#include "ui/png_encoding.h"
#include "ui/table_export.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kColumns = {"n", "Term, exact", "Rounding"};
const TableRows kRows = {
    {"1", "2,5", "rounded down, a tie"},
    {"2", "\u22487,48518298877006E-5", "say \"up\""},
    {"3", "-1,1920928955078125\u2026E-7", "a\ttab"},
    {"4", "1,5 or 2", ""},
};

TEST(TableText, TabSeparatedHasTheTitlesAndEveryCellAsGiven) {
  EXPECT_EQ(TabSeparated(kColumns, kRows),
            "n\tTerm, exact\tRounding\n"
            "1\t2,5\trounded down, a tie\n"
            "2\t\u22487,48518298877006E-5\tsay \"up\"\n"
            "3\t-1,1920928955078125\u2026E-7\ta tab\n"
            "4\t1,5 or 2\t\n");
}

TEST(TableText, CsvQuotesAsRfc4180AndWritesNumbersWithAFullStop) {
  EXPECT_EQ(CommaSeparated(kColumns, kRows, U','),
            "n,\"Term, exact\",Rounding\r\n"
            "1,2.5,\"rounded down, a tie\"\r\n"
            "2,\u22487.48518298877006E-5,\"say \"\"up\"\"\"\r\n"
            "3,-1.1920928955078125\u2026E-7,a\ttab\r\n"
            "4,\"1,5 or 2\",\r\n");
  // Under a full stop nothing changes but the quoting.
  EXPECT_EQ(CommaSeparated({"x"}, {{"2.5"}, {"a,b"}}, U'.'), "x\r\n2.5\r\n\"a,b\"\r\n");
}

TEST(TableText, NumberCells) {
  struct Case {
    const char* cell;
    char32_t separator;
    bool number;
  };
  for (const Case c : {Case{"2097152", U'.', true}, Case{"-2,5E-3", U',', true}, Case{"+1.5e+10", U'.', true},
                       Case{"1.5...", U'.', true}, Case{"\u22481,25", U',', true}, Case{"2,5", U'.', false},
                       Case{"1,", U',', false}, Case{"E5", U'.', false}, Case{"1.5 up", U'.', false},
                       Case{"1E", U'.', false}, Case{"", U'.', false}})
    EXPECT_EQ(IsNumberCell(c.cell, c.separator), c.number) << c.cell;
}

class FileWrite : public testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder_); }
  void TearDown() override {
    LimitFileWritesForTests(std::nullopt);
    fs::remove_all(folder_);
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // One folder per test: ctest runs them side by side, and under node every process has the
  // same id.
  fs::path folder_ = fs::temp_directory_path() / ("file_write_" +
      std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + std::to_string(::getpid()));
};

TEST_F(FileWrite, WritesTheWholeFileAndReplacesAnOldOne) {
  const fs::path file = folder_ / "table.csv";
  WriteFileWhole(file.string(), "old");
  WriteFileWhole(file.string(), std::string("a\0b\r\n", 5));
  EXPECT_EQ(Read(file), std::string("a\0b\r\n", 5));
  EXPECT_EQ(Files(), std::vector<std::string>{"table.csv"});
}

// A full disk (the write stops after 3 bytes) leaves no new file and an old one as it was;
// a folder no one may write to (/proc) leaves nothing either; each says why.
TEST_F(FileWrite, AFailedWriteLeavesNothingUnderTheName) {
  LimitFileWritesForTests(3);
  const fs::path file = folder_ / "picture.svg";
  try {
    WriteFileWhole(file.string(), "<svg/>");
    ADD_FAILURE() << "no error";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "Cannot save \"" + file.string() + "\": the disk is full, or the file could not be written to the end.");
  }
  EXPECT_EQ(Files(), std::vector<std::string>{});

  LimitFileWritesForTests(std::nullopt);
  WriteFileWhole(file.string(), "old");
  LimitFileWritesForTests(3);
  EXPECT_THROW(WriteFileWhole(file.string(), "<svg/>"), Exception);
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(Files(), std::vector<std::string>{"picture.svg"});

  LimitFileWritesForTests(std::nullopt);
  try {
    WriteFileWhole("/proc/picture.svg", "<svg/>");
    ADD_FAILURE() << "no error";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "Cannot save \"/proc/picture.svg\": the folder cannot be written to.");
  }
  EXPECT_FALSE(fs::exists("/proc/picture.svg"));
}

TEST(PngEncoding, Checksums) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);  // the check value of CRC-32
  EXPECT_EQ(Adler32("Wikipedia"), 0x11E60398u);
}

// Large enough for two stored blocks (over 65535 bytes of rows); each pixel tells its place.
TEST_F(FileWrite, PngDecodesToThePixelsGiven) {
#ifdef _WIN32
  GTEST_SKIP() << "read back by python3, which a Windows build's test cannot start: checked in the other builds";
#endif
  constexpr int kWidth = 150, kHeight = 160;
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) pixels.push_back(static_cast<std::uint32_t>(x << 16 | y << 8 | ((x + y) & 0xFF)));
  const fs::path file = folder_ / "p.png";
  WriteFileWhole(file.string(), EncodePng(pixels, kWidth, kHeight));
  const std::string check =
      "import struct, sys, zlib\n"
      "d = open(sys.argv[1], 'rb').read()\n"
      "assert d[:8] == b'\\x89PNG\\r\\n\\x1a\\n'\n"
      "at, idat, chunks = 8, b'', []\n"
      "while at < len(d):\n"
      "    n, t = struct.unpack('>I4s', d[at:at + 8]); body = d[at + 8:at + 8 + n]\n"
      "    assert struct.unpack('>I', d[at + 8 + n:at + 12 + n])[0] == zlib.crc32(t + body)\n"
      "    chunks.append(t); idat += body if t == b'IDAT' else b''\n"
      "    if t == b'IHDR': w, h, bits, kind = struct.unpack('>IIBB', body[:10])\n"
      "    at += 12 + n\n"
      "assert chunks[0] == b'IHDR' and chunks[-1] == b'IEND' and (w, h, bits, kind) == (150, 160, 8, 2)\n"
      "rows = zlib.decompress(idat)\n"
      "assert len(rows) == h * (1 + 3 * w)\n"
      "for y in range(h):\n"
      "    row = rows[y * (1 + 3 * w):(y + 1) * (1 + 3 * w)]\n"
      "    assert row[0] == 0\n"
      "    for x in range(w): assert tuple(row[1 + 3 * x:4 + 3 * x]) == (x, y, (x + y) & 255), (x, y)\n";
  std::ofstream(folder_ / "check.py") << check;
  EXPECT_EQ(std::system(("python3 " + (folder_ / "check.py").string() + " " + file.string()).c_str()), 0);
}

}  // namespace

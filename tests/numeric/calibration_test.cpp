// The calibration samples, computed by an independent exact model, checked line by line
// against the product and against this folder's own model.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "exact_conversions.h"
#include "extended_bits.h"
#include "numeric/fp_exceptions.h"
#include "numeric/number_reading.h"
#include "numeric/value_text.h"

namespace {

const std::string kSamples = EXPLORERS_TESTDATA_DIR;

// The fields of every non-comment line, or nothing when the file is missing.
std::optional<std::vector<std::vector<std::string>>> ReadSamples(const std::string& name) {
  std::ifstream in(kSamples + "/" + name);
  if (!in) return std::nullopt;
  std::vector<std::vector<std::string>> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    if (line.back() == '\t') fields.emplace_back();
    lines.push_back(fields);
  }
  return lines;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

char32_t FirstCharacter(const std::string& utf8) {
  const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
  if (byte(0) < 0x80) return byte(0);
  if (byte(0) < 0xE0) return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
  if (byte(0) < 0xF0) return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
  return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
}

TEST(CalibrationSamples, ValueText) {
  const auto lines = ReadSamples("value-text-sample.tsv");
  if (!lines) GTEST_SKIP() << "no calibration samples in " << kSamples;
  ASSERT_FALSE(lines->empty());
  for (const auto& fields : *lines) {
    ASSERT_EQ(fields.size(), 2u);
    const exact::Pattern pattern = exact::PatternFromHex(fields[0]);
    EXPECT_EQ(ValueText(ExtendedOf(pattern), U'.'), fields[1]) << fields[0];
    EXPECT_EQ(exact::ValueText(exact::FromPattern(pattern), "."), fields[1]) << "model, " << fields[0];
  }
}

TEST(CalibrationSamples, NumberReading) {
  const auto lines = ReadSamples("number-reading-sample.tsv");
  if (!lines) GTEST_SKIP() << "no calibration samples in " << kSamples;
  ASSERT_FALSE(lines->empty());
  for (const auto& fields : *lines) {
    ASSERT_EQ(fields.size(), 3u);
    const std::string separator = fields[0], text = Unescape(fields[1]), expected = fields[2];
    std::string read;
    try {
      read = HexOf(ReadNumber(text, FirstCharacter(separator)));
    } catch (const EConvertError&) {
      read = "invalid";
    }
    EXPECT_EQ(read, expected) << "'" << text << "' with separator " << separator;
    const auto model = exact::ReadNumber(text, separator);
    EXPECT_EQ(model ? exact::Hex(exact::ToPattern(*model)) : "invalid", expected) << "model, '" << text << "'";
  }
}

}  // namespace

// The calibration samples, computed by an independent exact model, checked line by line
// against the product and against this folder's own model.
#include <gtest/gtest.h>

#include <sstream>
#include <string_view>
#include <vector>

#include "calibration_samples.h"
#include "exact_conversions.h"
#include "extended_bits.h"
#include "numeric/number_reading.h"
#include "numeric/value_text.h"

namespace {

// The tab-separated fields of every line but comments.
std::vector<std::vector<std::string>> Fields(std::string_view samples) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream in{std::string(samples)};
  for (std::string line; std::getline(in, line);) {
    // Skipping empty lines also keeps line[0] here and line.back() below valid.
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    // getline returns no field after a final tab, so "a", tab would split into one field. The
    // empty last one is added by hand to keep the field counts right.
    if (line.back() == '\t') fields.emplace_back();
    lines.push_back(fields);
  }
  return lines;
}

// Turns \t, \n and \r into the control characters; any other escaped character stands for itself,
// and a lone backslash at the end is kept.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    // The escaped character is consumed here, so an escaped backslash followed by t gives a
    // backslash and a t, not a tab.
    const char c = text[++i];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

// Decodes the first UTF-8 character by the range of its lead byte, without validating it: C2 A0
// gives (2 << 6) | 0x20 = 0xA0.
char32_t FirstCharacter(const std::string& utf8) {
  // Going through unsigned char keeps bytes from 0x80 up from being sign-extended where char is
  // signed.
  const auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
  if (byte(0) < 0x80) return byte(0);
  if (byte(0) < 0xE0) return ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
  if (byte(0) < 0xF0) return ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
  return ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
}

TEST(CalibrationSamples, ValueText) {
  const auto lines = Fields(kValueTextSample);
  // With a truncated or empty sample the loop would pass having checked little or nothing, so the
  // count is fixed.
  ASSERT_EQ(lines.size(), 400u);
  for (const auto& fields : lines) {
    ASSERT_EQ(fields.size(), 2u);
    const exact::Pattern pattern = exact::PatternFromHex(fields[0]);
    // Product and model are each held against the sample, not against each other, so a failure
    // tells which of them departs from it.
    EXPECT_EQ(ValueText(ExtendedOf(pattern), U'.'), fields[1]) << fields[0];
    EXPECT_EQ(exact::ValueText(exact::FromPattern(pattern), "."), fields[1]) << "model, " << fields[0];
  }
}

TEST(CalibrationSamples, NumberReading) {
  const auto lines = Fields(kNumberReadingSample);
  ASSERT_EQ(lines.size(), 400u);
  for (const auto& fields : lines) {
    ASSERT_EQ(fields.size(), 3u);
    const std::string separator = fields[0], text = Unescape(fields[1]), expected = fields[2];
    // The product takes the separator as one code point, the model as the UTF-8 string itself.
    const NumberReading reading = ReadNumber(text, FirstCharacter(separator));
    // A refused text becomes "invalid", so readings and refusals are compared with the third field
    // in the same way.
    const std::string read = reading.status == ReadingStatus::kRead ? HexOf(reading.value) : "invalid";
    EXPECT_EQ(read, expected) << "'" << text << "' with separator " << separator;
    const auto model = exact::ReadNumber(text, separator);
    EXPECT_EQ(model ? exact::Hex(exact::ToPattern(*model)) : "invalid", expected) << "model, '" << text << "'";
  }
}

}  // namespace

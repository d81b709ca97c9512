/*
 * Checks that number and value texts hold to their rules, each ending in `Fail` when broken.
 * `Fail` does not return, so the lines after a failed test may rely on what it tested.
 * `CheckShape` and `CheckReadsBack` need only the value and its text, while the two model checks
 * work the answer out a second time with exact arithmetic and compare the results as strings. No
 * state is kept between calls.
 */
#include "text_checks.h"

#include <cstdio>
#include <cstdlib>

#include "exact_conversions.h"
#include "extended_bits.h"
#include "numeric/fp_setting.h"
#include "numeric/number_reading.h"
#include "numeric/value_text.h"
#include "text/utf8.h"

namespace {

// Counts characters, not bytes: the separator may take two.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so U+066B, two bytes long,
  // counts once.
  for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

char32_t SeparatorFromByte(unsigned char byte) {
  constexpr char32_t kSeparators[] = {U'.', U',', U'\u066B'};
  return kSeparators[byte % 3];
}

void Fail(std::string_view what, std::string_view text, char32_t separator) {
  // A view need not end in a zero byte, so its length goes along as the precision.
  std::fprintf(stderr, "FAILED: %.*s\n  text: [%.*s]\n  separator: U+%04X\n", static_cast<int>(what.size()),
               what.data(), static_cast<int>(text.size()), text.data(), static_cast<unsigned>(separator));
  std::abort();
}

void CheckShape(Extended value, const std::string& text, char32_t separator) {
  if (IsNaN(value) || IsInfinite(value)) {
    // NaN is tested first because its sign must not show: a negative one is still "NAN".
    const char* expected = IsNaN(value) ? "NAN" : IsNegative(value) ? "-INF" : "INF";
    if (text != expected) Fail("not the text of a non-finite value, for " + HexOf(value), text, separator);
    return;
  }
  if (CharacterCount(text) > 23) Fail("more than 23 characters, for " + HexOf(value), text, separator);
  const std::string sep = Utf8(separator);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The separator is matched whole, before the single-byte test that would refuse its bytes. The
    // jump leaves `i` on its last byte, and the loop's own step passes it.
    if (text.compare(i, sep.size(), sep) == 0) {
      i += sep.size() - 1;
    } else if (!(text[i] >= '0' && text[i] <= '9') && text[i] != '-' && text[i] != 'E') {
      Fail("a character not allowed in a value text, for " + HexOf(value), text, separator);
    }
  }
}

void CheckReadsBack(Extended value, const std::string& text, char32_t separator) {
  if (IsNaN(value) || IsInfinite(value)) return;
  const NumberReading reading = ReadNumber(text, separator);
  if (reading.status != ReadingStatus::kRead) {
    Fail("a value text that number reading refuses, for " + HexOf(value), text, separator);
  }
  const Extended reread = reading.value;
  if (!FloatingPointSettingInForce()) Fail("number reading left the setting changed", text, separator);
  const std::string again = ValueText(reread, separator);
  if (again == text) return;
  // For example, the smallest normal number, 3.3621031431120935...E-4932, is cut to
  // 3.36210314311209E-4932 at 15 digits, which is just below it and so reads back with exponent
  // field 0.
  const bool belowNormals = Decompose(reread).biasedExponent == 0 && Decompose(value).biasedExponent == 1;
  if (!belowNormals) Fail("read back it shows [" + again + "], for " + HexOf(value), text, separator);
}

namespace {

// Zero, subnormals, normals, infinities and NaNs: the encodings the unit accepts as
// operands. The others (unnormals, pseudo-denormals, pseudo-infinities and pseudo-NaNs)
// the exact model does not take for values, so they are checked only for shape.
bool IsSupported(const exact::Pattern& pattern) {
  const int biased = pattern.signExponent & 0x7FFF;
  const bool integerBit = (pattern.significand >> 63) != 0;
  // The top significand bit must be clear for exponent field 0 and set for the others:
  // 0x8000000000000000 is supported with 0x3FFF (it is 1.0) but not with 0.
  return biased == 0 ? !integerBit : integerBit;
}

}  // namespace

void CheckMatchesModel(const exact::Pattern& pattern, const std::string& text, char32_t separator) {
  if (!IsSupported(pattern)) return;
  const std::string model = exact::ValueText(exact::FromPattern(pattern), Utf8(separator));
  if (text != model) Fail("the exact model shows [" + model + "], for " + exact::Hex(pattern), text, separator);
}

void CheckReadingMatchesModel(const std::string& text, char32_t separator, const Extended* value) {
  if (text.size() > 64) return;
  const std::optional<exact::Number> model = exact::ReadNumber(text, Utf8(separator));
  // A refusal becomes "invalid" on both sides, so one comparison also catches a text that only one
  // of the readers accepts.
  const std::string expected = model ? exact::Hex(exact::ToPattern(*model)) : "invalid";
  const std::string read = value ? HexOf(*value) : "invalid";
  if (read != expected) Fail("read as " + read + ", the exact model reads " + expected, text, separator);
}

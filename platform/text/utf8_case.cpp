#include "utf8_case.h"

#include <cstdint>

#include "text/utf8.h"

namespace {

// Capitals from `first` to `last` whose small letters lie `offset` further on; with a
// `step` of 2 only every other code point, from `first`, is a capital (the Latin and
// Cyrillic blocks that alternate capital and small letter).
struct CaseRange {
  char32_t first, last;
  std::int32_t offset;
  int step;
};

constexpr CaseRange kCaseRanges[] = {
    {0x0041, 0x005A, 32, 1},  {0x00C0, 0x00D6, 32, 1},  {0x00D8, 0x00DE, 32, 1},
    {0x0100, 0x012E, 1, 2},   {0x0130, 0x0130, -199, 1}, {0x0132, 0x0136, 1, 2},
    {0x0139, 0x0147, 1, 2},   {0x014A, 0x0176, 1, 2},   {0x0178, 0x0178, -121, 1},
    {0x0179, 0x017D, 1, 2},   {0x0386, 0x0386, 38, 1},  {0x0388, 0x038A, 37, 1},
    {0x038C, 0x038C, 64, 1},  {0x038E, 0x038F, 63, 1},  {0x0391, 0x03A1, 32, 1},
    {0x03A3, 0x03AB, 32, 1},  {0x0400, 0x040F, 80, 1},  {0x0410, 0x042F, 32, 1},
    {0x0460, 0x0480, 1, 2},   {0x048A, 0x04BE, 1, 2},   {0x04C1, 0x04CD, 1, 2},
    {0x04D0, 0x052E, 1, 2},   {0x0531, 0x0556, 48, 1},  {0x1E00, 0x1E94, 1, 2},
    {0x1EA0, 0x1EFE, 1, 2},   {0xFF21, 0xFF3A, 32, 1},
};

char32_t ToLower(char32_t point) {
  for (const CaseRange& range : kCaseRanges)
    if (point >= range.first && point <= range.last && (point - range.first) % range.step == 0)
      return static_cast<char32_t>(static_cast<std::int32_t>(point) + range.offset);
  return point;
}

}  // namespace

std::string Utf8ToLower(std::string_view text) {
  std::string lower;
  lower.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const DecodedUtf8 decoded = DecodeUtf8(text, i);
    if (decoded.length == 0) {  // kept byte for byte
      lower += text[i++];
      continue;
    }
    lower.append(EncodeUtf8(ToLower(decoded.character)).View());
    i += decoded.length;
  }
  return lower;
}

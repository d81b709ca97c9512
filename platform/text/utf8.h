#pragma once
// UTF-8 one character at a time: the decimal separator may be any Unicode character.
#include <string>
#include <string_view>

struct Utf8Character {
  char bytes[4];
  int length;  // 1 to 4
  std::string_view View() const { return {bytes, static_cast<std::size_t>(length)}; }
};

constexpr Utf8Character EncodeUtf8(char32_t c) {
  if (c < 0x80) return {{static_cast<char>(c)}, 1};
  if (c < 0x800) return {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}, 2};
  if (c < 0x10000) {
    return {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))},
            3};
  }
  return {{static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
           static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))},
          4};
}

inline std::string Utf8(char32_t c) { return std::string(EncodeUtf8(c).View()); }

// The character whose UTF-8 encoding starts at `text[at]`, and its length in bytes; a
// length of 0 for a malformed or cut-off sequence.
struct DecodedUtf8 {
  char32_t character;
  std::size_t length;
};

constexpr DecodedUtf8 DecodeUtf8(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || at + length > text.size()) return {0, 0};
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return {0, 0};
    c = c << 6 | (next & 0x3F);
  }
  return {c, length};
}

/*
 * Picks the shortest encoding by range and returns its bytes by value, to be viewed in place or
 * copied.
 */
#pragma once
// The UTF-8 encoding of one character: the decimal separator may be any Unicode character.
#include <string>
#include <string_view>

struct Utf8Character {
  // Bytes past length are zero; WriteValueText copies all four regardless.
  char bytes[4];
  int length;  // 1 to 4
  // Points into this object, so it must not outlive it.
  std::string_view View() const { return {bytes, static_cast<std::size_t>(length)}; }
};

constexpr Utf8Character EncodeUtf8(char32_t c) {
  if (c < 0x80) return {{static_cast<char>(c)}, 1};
  if (c < 0x800) return {{static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))}, 2};
  if (c < 0x10000) {
    // U+20AC gives E2 82 AC.
    return {{static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
             static_cast<char>(0x80 | (c & 0x3F))},
            3};
  }
  return {{static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
           static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))},
          4};
}

inline std::string Utf8(char32_t c) { return std::string(EncodeUtf8(c).View()); }

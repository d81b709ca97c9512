#include "digit_groups.h"

namespace {

constexpr std::size_t kGroup = 5;
// Shorter runs of digits read at a glance and are left as they are.
constexpr std::size_t kLeastFraction = 8;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t DigitsFrom(std::string_view text, std::size_t at) {
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - at;
}

// UTF-16 units of the UTF-8 text before `end`: a four-byte sequence takes two.
int Utf16Length(std::string_view text) {
  int units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) ++units;
    if (byte >= 0xF0) ++units;
  }
  return units;
}

}  // namespace

GroupedText GroupDigits(std::string_view text) {
  GroupedText grouped;
  grouped.shown.reserve(text.size() + text.size() / kGroup);
  int units = 0;  // UTF-16 units of grouped.shown so far
  const auto append = [&](std::string_view part) {
    grouped.shown += part;
    units += Utf16Length(part);
  };
  const auto space = [&] {
    grouped.inserted.push_back(units);
    append(" ");
  };
  std::size_t i = 0;
  while (i < text.size()) {
    // A run of digits that starts a number: not the tail of a word such as "x2".
    const bool starts = IsDigit(text[i]) && (i == 0 || !IsDigit(text[i - 1]));
    if (!starts) {
      append(text.substr(i, 1));
      ++i;
      continue;
    }
    const std::size_t integer = DigitsFrom(text, i);
    const std::size_t point = i + integer;
    const bool hasFraction = point + 1 < text.size() && (text[point] == '.' || text[point] == ',') &&
                             IsDigit(text[point + 1]);
    const std::size_t fraction = hasFraction ? DigitsFrom(text, point + 1) : 0;
    // Integer parts stay whole: bits and counters are integers too, grouped otherwise.
    append(text.substr(i, integer));
    i = point;
    if (!hasFraction) continue;
    append(text.substr(point, 1));
    for (std::size_t k = 0; k < fraction; ++k) {
      if (fraction >= kLeastFraction && k > 0 && k % kGroup == 0) space();
      append(text.substr(point + 1 + k, 1));
    }
    i = point + 1 + fraction;
  }
  return grouped;
}

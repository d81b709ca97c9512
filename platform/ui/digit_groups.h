#pragma once
// How a read-only text (ControlKind::Text) shows its long numbers: the digits of a number's
// fraction in groups of five, a space between groups, so that
// a reader can count them and a wrapped line breaks between groups, never inside one nor
// after the decimal point alone. Copying gives the text as set, without the added spaces,
// so that a number pasted elsewhere reads as one number. The layer groups (GroupDigits);
// a backend shows the grouped text and maps a selection back to the text as set (SetOffset).
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

struct GroupedText {
  std::string shown;         // the text with the spaces added
  std::vector<int> inserted;  // where they are: UTF-16 offsets into `shown`, ascending
};
GroupedText GroupDigits(std::string_view text);

// The offset into the text as set of the point at `shownOffset` (UTF-16) in the shown text;
// a copy of the shown text's [from, to) is the text as set between the two offsets.
inline int SetOffset(const std::vector<int>& inserted, int shownOffset) {
  const auto before = std::lower_bound(inserted.begin(), inserted.end(), shownOffset) - inserted.begin();
  return shownOffset - static_cast<int>(before);
}

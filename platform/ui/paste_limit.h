#pragma once
// How much an edit takes from the clipboard at once, and what it says when it refuses a
// paste. Backends whose edit controls cannot carry a long line refuse at the edit, with
// the warning sound, and say this.
#include <cstddef>
#include <string>

namespace paste_limit {

// The longest text an edit takes from the clipboard, in UTF-16 units: far more than any
// number, and as much as the edit controls handle without stalling the window. Wine's
// work grows with the square of the line's length (a megabyte would take it an hour);
// Qt's line edit lays out its whole line (about 65 bytes a character), draws it all again
// at each blink of the caret and keeps every pasted character for its undo. Typing has
// no limit.
constexpr std::size_t kLongest = 32767;

constexpr char kTitle[] = "Text too long";

// `length` and `longest` as the regional settings write counts ("1,048,576").
inline std::string RefusalText(const std::string& length, const std::string& longest) {
  return "The text on the clipboard is " + length + " characters long. At most " + longest +
         " can be pasted here.";
}

}  // namespace paste_limit

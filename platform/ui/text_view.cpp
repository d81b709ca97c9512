#include "text_view.h"

#include <algorithm>
#include <string_view>

#include "digit_groups.h"

TTextView::TTextView(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::Text, properties) {
  SetText(properties.Text);
}

void TTextView::SetText(const std::string& text) {
  GroupedText grouped = GroupDigits(text);
  window_system::SetGroupedText(Native(), text, grouped.shown, grouped.inserted);
  shown_ = std::move(grouped.shown);
}

namespace {
// A text's frame and margins, above and below, on every platform fit within this: 1 or 2
// pixels of frame and 2 to 4 of margin on each side. The width they take the backend says.
constexpr int kInsetHeight = 10;
}  // namespace

int TTextView::HeightOfLines(int lines) const { return lines * window_system::LineHeight(Native()) + kInsetHeight; }

// Words fill a line while they fit; a word wider than a line takes as many lines as its
// width needs.
int TTextView::LinesAt(int width) const {
  const int room = std::max(1, width - window_system::TextInsetWidth(Native()));
  const auto widthOf = [this](std::string_view text) { return window_system::TextWidth(Native(), std::string(text)); };
  const int space = widthOf(" ");
  int lines = 0;
  std::size_t start = 0;
  while (start <= shown_.size()) {
    std::size_t end = shown_.find('\n', start);
    if (end == std::string::npos) end = shown_.size();
    const std::string_view line = std::string_view(shown_).substr(start, end - start);
    int rows = 1, used = 0;
    std::size_t word = 0;
    while (word < line.size()) {
      std::size_t next = line.find(' ', word);
      if (next == std::string_view::npos) next = line.size();
      const int w = widthOf(line.substr(word, next - word));
      if (used > 0 && used + space + w <= room) {
        used += space + w;
      } else if (used == 0 && w <= room) {
        used = w;
      } else if (w <= room) {
        ++rows;
        used = w;
      } else {
        if (used > 0) ++rows;
        rows += (w - 1) / room;
        used = w % room;
      }
      word = next + 1;
    }
    lines += rows;
    start = end + 1;
  }
  return lines;
}

#include "memo.h"

#include <vector>

#include "window_rules.h"

namespace {

// The memo's lines as the layer last wrote or read them. Adding a line appends it alone:
// a listing of n lines moves each line across the seam once, not the whole text each
// time. When the user edits the memo, its text is read back once, when next needed.
class TMemoLines : public TStrings {
 public:
  explicit TMemoLines(NativeControl& memo) : memo_(memo) {}

  int Count() const override { return static_cast<int>(Known().size()); }

  std::string operator[](int index) const override {
    const std::vector<std::string>& lines = Known();
    return index >= 0 && index < static_cast<int>(lines.size()) ? lines[index] : std::string();
  }

  // The line and a line break, after a break of its own if the last line lacks one.
  void Add(const std::string& line) override {
    Known();
    std::string addition = line + '\n';
    if (lastLineOpen_) addition.insert(addition.begin(), '\n');
    Write([&] { window_system::AppendText(memo_, addition); });
    lines_.push_back(line);
    lastLineOpen_ = false;
  }

  void Clear() override { SetText(""); }

  void SetText(const std::string& text) {
    Write([&] { window_system::SetText(memo_, text); });
    Split(text);
  }

  // The user's edits; the layer's own writes announce nothing it does not know.
  void Edited() {
    if (!writing_) known_ = false;
  }

 private:
  template <class Action>
  void Write(Action&& action) {
    writing_ = true;
    try {
      action();
    } catch (...) {
      writing_ = false;
      known_ = false;
      throw;
    }
    writing_ = false;
  }

  const std::vector<std::string>& Known() const {
    if (!known_) Split(window_system::GetText(memo_));
    return lines_;
  }

  // A line break at the very end starts no new line.
  void Split(const std::string& text) const {
    lines_.clear();
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      if (end == std::string::npos) {
        lines_.push_back(text.substr(start));
        break;
      }
      lines_.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    lastLineOpen_ = !text.empty() && text.back() != '\n';
    known_ = true;
  }

  NativeControl& memo_;
  mutable std::vector<std::string> lines_;
  mutable bool lastLineOpen_ = false;
  mutable bool known_ = true;
  bool writing_ = false;
};

}  // namespace

TMemo::TMemo(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::Memo, properties) {
  auto lines = std::make_unique<TMemoLines>(Native());
  TMemoLines& memoLines = *lines;
  lines_ = std::move(lines);
  SetOnEdited([&memoLines] { memoLines.Edited(); });
  memoLines.SetText(properties.Text);
}

TMemo::~TMemo() = default;

std::string TMemo::Text() const { return window_system::GetText(Native()); }

int TMemo::CaretLine() const {
  return window_rules::LineAt(window_system::GetText(Native()), window_system::Selection(Native()).start);
}

#include "memo.h"

namespace {

class TMemoLines : public TStrings {
 public:
  explicit TMemoLines(NativeControl& memo) : memo_(memo) {}

  int Count() const override { return static_cast<int>(Split().size()); }

  std::string operator[](int index) const override {
    const std::vector<std::string> lines = Split();
    return index >= 0 && index < static_cast<int>(lines.size()) ? lines[index] : std::string();
  }

  // The text followed by a line break, after a break of its own if the last line lacks one.
  void Add(const std::string& line) override {
    const std::string text = window_system::GetText(memo_);
    std::string addition = line + '\n';
    if (!text.empty() && text.back() != '\n') addition.insert(addition.begin(), '\n');
    window_system::AppendText(memo_, addition);
  }

  void Clear() override { window_system::SetText(memo_, ""); }

 private:
  std::vector<std::string> Split() const {
    const std::string text = window_system::GetText(memo_);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find('\n', start);
      if (end == std::string::npos) {
        lines.push_back(text.substr(start));
        break;
      }
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    return lines;
  }

  NativeControl& memo_;
};

}  // namespace

TMemo::TMemo(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::Memo, properties),
      lines_(std::make_unique<TMemoLines>(Native())) {
  window_system::SetText(Native(), properties.Text);
}

TMemo::~TMemo() = default;

std::string TMemo::Text() const { return window_system::GetText(Native()); }

/*
 * Keeps a radio group's item texts in step with its native buttons and lays those buttons out in
 * rows. A change to the items replaces the buttons through window_system and then calls back into
 * the group, which places the new ones. The selection is held by the native buttons alone, so it
 * has to be set after the items are filled.
 */
#include "radio_group.h"

#include <algorithm>
#include <functional>

namespace {

constexpr int kIndent = 8;       // from the frame's side to the button's circle
constexpr int kBottomFrame = 4;  // the frame line and the gap above it

// The items as the group's buttons show them; every change rebuilds the buttons.
class TRadioItems : public TStrings {
 public:
  TRadioItems(NativeControl& group, std::function<void()> rebuilt)
      : group_(group), rebuilt_(std::move(rebuilt)) {}

  int Count() const override { return static_cast<int>(items_.size()); }
  std::string operator[](int index) const override {
    // An index out of range reads as an empty text.
    return index >= 0 && index < Count() ? items_[index] : std::string();
  }
  void Add(const std::string& line) override {
    items_.push_back(line);
    Rebuild();
  }
  void Clear() override {
    items_.clear();
    Rebuild();
  }

 private:
  void Rebuild() {
    // SetItems makes new buttons without a place or a check mark, so the callback that arranges
    // them must come second.
    window_system::SetItems(group_, items_);
    rebuilt_();
  }

  NativeControl& group_;
  std::function<void()> rebuilt_;
  std::vector<std::string> items_;
};

}  // namespace

std::vector<window_system::Bounds> RadioRows(int width, int height, int captionHeight, int count) {
  std::vector<window_system::Bounds> rows;
  if (count <= 0) return rows;
  // The division rounds down: height 100, caption 16 and 3 items give 80 / 3 = 26, with rows at
  // 16, 42 and 68 and two pixels left over. The minimum of 1 keeps rows from vanishing in a group
  // that is too short, though they then run past its bottom.
  const int rowHeight = std::max(1, (height - captionHeight - kBottomFrame) / count);
  for (int i = 0; i < count; ++i)
    rows.push_back({kIndent, captionHeight + i * rowHeight, width - 2 * kIndent, rowHeight});
  return rows;
}

TRadioGroup::TRadioGroup(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::RadioGroup, properties),
      items_(std::make_unique<TRadioItems>(Native(), [this] { ArrangeItems(); })) {
  window_system::SetText(Native(), properties.Text);
  for (const std::string& item : properties.More.Items) items_->Add(item);
  // Comes after the items, since each Add discards the checked button and the index is tested
  // against the count.
  SetItemIndex(properties.More.ItemIndex);
}

TRadioGroup::~TRadioGroup() = default;

int TRadioGroup::ItemIndex() const { return window_system::CheckedItem(Native()); }

void TRadioGroup::SetItemIndex(int index) {
  // Any index without an item becomes -1, for which CheckItem finds no button and clears the
  // selection.
  window_system::CheckItem(Native(), index >= 0 && index < items_->Count() ? index : -1);
}

void TRadioGroup::BoundsChanged() {
  // ArrangeItems reads the count from items_, so nothing is placed while that is null.
  if (items_) ArrangeItems();
}

void TRadioGroup::ArrangeItems() {
  const std::vector<window_system::Bounds> rows =
      RadioRows(Width(), Height(), window_system::CaptionHeight(Native()), items_->Count());
  for (std::size_t i = 0; i < rows.size(); ++i)
    window_system::PlaceItem(Native(), static_cast<int>(i), rows[i]);
}

#include "radio_group.h"

#include <vector>

namespace {

// The items as the group's buttons show them; every change rebuilds the buttons.
class TRadioItems : public TStrings {
 public:
  explicit TRadioItems(NativeControl& group) : group_(group) {}

  int Count() const override { return static_cast<int>(items_.size()); }
  std::string operator[](int index) const override {
    return index >= 0 && index < Count() ? items_[index] : std::string();
  }
  void Add(const std::string& line) override {
    items_.push_back(line);
    window_system::SetItems(group_, items_);
  }
  void Clear() override {
    items_.clear();
    window_system::SetItems(group_, items_);
  }

 private:
  NativeControl& group_;
  std::vector<std::string> items_;
};

}  // namespace

TRadioGroup::TRadioGroup(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::RadioGroup, properties),
      items_(std::make_unique<TRadioItems>(Native())) {
  window_system::SetText(Native(), properties.Text);
  for (const std::string& item : properties.More.Items) items_->Add(item);
  SetItemIndex(properties.More.ItemIndex);
}

TRadioGroup::~TRadioGroup() = default;

int TRadioGroup::ItemIndex() const { return window_system::CheckedItem(Native()); }

void TRadioGroup::SetItemIndex(int index) {
  window_system::CheckItem(Native(), index >= 0 && index < items_->Count() ? index : -1);
}

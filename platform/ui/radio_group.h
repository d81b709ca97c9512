#pragma once
#include <memory>
#include <vector>

#include "control.h"
#include "strings.h"

// A framed group of radio buttons, one per item, stacked in equal rows; exactly one is
// selected once ItemIndex is set. Tab stops at the selected button, arrows move within.
class TRadioGroup : public TControl {
 public:
  TRadioGroup(NativeWindow& window, const TControlProperties& properties);
  ~TRadioGroup() override;
  TStrings* Items() const { return items_.get(); }
  // The selected item's index, -1 when none is.
  int ItemIndex() const;
  void SetItemIndex(int index);

 protected:
  void BoundsChanged() override;

 private:
  void ArrangeItems();
  std::unique_ptr<TStrings> items_;
};

// The rows of `count` buttons in a group `width` by `height` whose caption takes
// `captionHeight` at the top: equal rows that touch, from below the caption to the bottom
// frame, indented from the side frames. Each button spans its row, so a click anywhere
// in it selects the item. Relative to the group's top-left corner.
std::vector<window_system::Bounds> RadioRows(int width, int height, int captionHeight, int count);

#pragma once
#include <memory>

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

 private:
  std::unique_ptr<TStrings> items_;
};

#pragma once
#include "control.h"

// Read-only text of any length: wrapped, scrolled when longer than the control, and
// selectable, so that the user can read it with the keyboard and copy from it. Long numbers
// show their digits grouped (digit_groups.h); Text and copying give the text as set.
class TTextView : public TControl {
 public:
  TTextView(NativeWindow& window, const TControlProperties& properties);
  std::string Text() const { return window_system::GetText(Native()); }
  void SetText(const std::string& text);
  // The height that shows `lines` lines of text, frame and margins included, and how many
  // lines the text (as shown) takes in a box `width` wide: the layer's estimate, wrapping
  // at spaces as every platform does, so that a box can be made tall enough for its text.
  int HeightOfLines(int lines) const;
  int LinesAt(int width) const;

 private:
  std::string shown_;
};

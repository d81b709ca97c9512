#pragma once
#include "control.h"

// Read-only text of any length: wrapped, scrolled when longer than the control, and
// selectable, so that the user can read it with the keyboard and copy from it.
class TTextView : public TControl {
 public:
  TTextView(NativeWindow& window, const TControlProperties& properties);
  std::string Text() const { return window_system::GetText(Native()); }
  void SetText(const std::string& text) { window_system::SetText(Native(), text); }
};

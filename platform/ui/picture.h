#pragma once
#include "control.h"

// A picture drawn from a Drawing laid out in the control's own coordinates.
class TPicture : public TControl {
 public:
  TPicture(NativeWindow& window, const TControlProperties& properties);
  void SetDrawing(const window_system::Drawing& drawing) { window_system::SetDrawing(Native(), drawing); }
  // The height of a line of text in the picture's font, for laying a drawing out.
  int LineHeight() const { return window_system::LineHeight(Native()); }
  int TextWidth(const std::string& text) const { return window_system::TextWidth(Native(), text); }
};

#pragma once
#include "control.h"

// A picture drawn from a Drawing laid out in the control's own coordinates. Its context
// menu saves it ("Save picture...") as SVG or PNG, at the size shown.
class TPicture : public TControl {
 public:
  TPicture(NativeWindow& window, const TControlProperties& properties);
  void SetDrawing(const window_system::Drawing& drawing);
  // The height of a line of text in the picture's font, for laying a drawing out.
  int LineHeight() const { return window_system::LineHeight(Native()); }
  int TextWidth(const std::string& text) const { return window_system::TextWidth(Native(), text); }
  // The picture as saved: an SVG file, and a PNG file painted as the window paints it
  // (empty where the platform saves only SVG).
  std::string Svg() const;
  std::string Png() const;

 protected:
  std::vector<TMenuEntry> KindEntries() const override;

 private:
  window_system::Drawing drawing_;
  bool drawn_ = false;
};

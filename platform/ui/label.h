#pragma once
#include "control.h"

// A static caption. It widens itself to its text, so a caption drawn in a wider font than
// the one the form was laid out with is not cut off.
//
// A label may name another control (its FocusControl, given by name in the description):
// a screen reader then announces the caption on that control.
class TLabel : public TControl {
 public:
  TLabel(NativeWindow& window, const TControlProperties& properties);
  void SetCaption(const std::string& caption);

  TControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TControl* control);

  void Loaded(const TForm& form) override;

 private:
  std::string focusControlName_;
  TControl* focusControl_ = nullptr;
};

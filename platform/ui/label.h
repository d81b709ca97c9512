#pragma once
#include <QLabel>

#include "control.h"

// A static caption. It sizes itself to its text, so a caption drawn in a wider font than
// the one the form was laid out with is not cut off.
//
// A label may name another control (its FocusControl, given by name in the description):
// it becomes that control's buddy, so a screen reader announces the caption on the control.
class TLabel : public TControl {
 public:
  TLabel(QWidget* parent, const TControlProperties& properties);
  std::string Caption() const;
  void SetCaption(const std::string& caption);

  TControl* FocusControl() const { return focusControl_; }
  void SetFocusControl(TControl* control);

  void Loaded(const TForm& form) override;

 private:
  QLabel* label_;
  std::string focusControlName_;
  TControl* focusControl_ = nullptr;
};

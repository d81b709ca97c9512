#pragma once
#include <QPushButton>

#include "control.h"

// A push button; a click, by mouse, Space or Enter, runs its OnClick handler.
class TButton : public TControl {
 public:
  TButton(QWidget* parent, const TControlProperties& properties);
  std::string Caption() const;
  void SetCaption(const std::string& caption);

 private:
  QPushButton* button_;
};

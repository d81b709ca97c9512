#pragma once
#include <QLabel>

#include "control.h"

// A static caption. It sizes itself to its text, so a caption drawn in a wider font than
// the one the form was laid out with is not cut off.
class TLabel : public TControl {
 public:
  TLabel(QWidget* parent, const TControlProperties& properties);
  std::string Caption() const;
  void SetCaption(const std::string& caption);

 private:
  QLabel* label_;
};

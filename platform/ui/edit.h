#pragma once
#include "control.h"

// A single-line edit: editable, no length limit. Text() is its whole text; SetText replaces it.
class TEdit : public TControl {
 public:
  TEdit(NativeWindow& window, const TControlProperties& properties);
  std::string Text() const;
  void SetText(const std::string& text);
};

#pragma once
#include "control.h"

// A push button; a click, by mouse, Space or Enter, runs its OnClick handler.
class TButton : public TControl {
 public:
  TButton(NativeWindow& window, const TControlProperties& properties);
  void SetCaption(const std::string& caption);
};

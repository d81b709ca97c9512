#include "control.h"

// The backend calls these through window_system::Guarded: a handler's error is reported
// there, under the floating-point setting, and goes no further.
TControl::TControl(NativeWindow& window, window_system::ControlKind kind,
                   const TControlProperties& properties)
    : name_(properties.Name),
      align_(properties.More.Align),
      tabOrder_(properties.TabOrder),
      native_(window_system::CreateControl(
          window, kind, name_,
          {.Clicked = window_system::Guarded([this] { if (onClick_) onClick_(this); }),
           .Edited = window_system::Guarded([this] { if (onEdited_) onEdited_(); })})) {
  SetBounds(properties.Left, properties.Top, properties.Width, properties.Height);
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  window_system::SetBounds(*native_, {left, top, width, height});
  BoundsChanged();
}

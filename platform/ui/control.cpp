#include "control.h"

#include "handler_call.h"

TControl::TControl(NativeWindow& window, window_system::ControlKind kind,
                   const TControlProperties& properties)
    : name_(properties.Name),
      align_(properties.More.Align),
      tabOrder_(properties.TabOrder),
      native_(window_system::CreateControl(window, kind, name_, [this] { Click(); })) {
  SetBounds(properties.Left, properties.Top, properties.Width, properties.Height);
}

TControl::~TControl() = default;

void TControl::SetBounds(int left, int top, int width, int height) {
  window_system::SetBounds(*native_, {left, top, width, height});
}

void TControl::Click() { CallHandler(onClick_, this); }

/*
 * Captions a native push button; TControl creates it and dispatches clicks.
 */
#include "button.h"

TButton::TButton(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::Button, properties) {
  // Native() already exists: the base constructor created it.
  SetCaption(properties.Text);
}

void TButton::SetCaption(const std::string& caption) { window_system::SetText(Native(), caption); }

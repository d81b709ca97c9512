/*
 * Keeps no copy of the text: both accessors go to the native control, which the constructor fills.
 */
#include "edit.h"

TEdit::TEdit(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::Edit, properties) {
  SetText(properties.Text);
}

std::string TEdit::Text() const { return window_system::GetText(Native()); }
void TEdit::SetText(const std::string& text) { window_system::SetText(Native(), text); }

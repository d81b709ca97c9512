#include "label.h"

#include "form.h"

TLabel::TLabel(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::Label, properties),
      focusControlName_(properties.More.FocusControl) {
  SetCaption(properties.Text);
}

void TLabel::SetCaption(const std::string& caption) { window_system::SetText(Native(), caption); }

void TLabel::SetFocusControl(TControl* control) {
  focusControl_ = control;
  window_system::SetLabelTarget(Native(), control ? &control->Native() : nullptr);
}

void TLabel::Loaded(const TForm& form) {
  if (!focusControlName_.empty()) SetFocusControl(form.FindControl(focusControlName_));
}

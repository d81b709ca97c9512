#include "label.h"

#include "form.h"

TLabel::TLabel(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::Label, properties),
      focusControlName_(properties.More.FocusControl) {
  SetCaption(properties.Text);
}

// As wide as the caption at least, in whatever font draws it: a caption drawn in a wider
// font than the form was laid out with is not cut off.
void TLabel::SetCaption(const std::string& caption) {
  window_system::SetText(Native(), caption);
  const int needed = window_system::TextWidth(Native(), caption);
  if (needed > Width()) SetBounds(Left(), Top(), needed, Height());
}

void TLabel::SetFocusControl(TControl* control) {
  focusControl_ = control;
  window_system::SetLabelTarget(Native(), control ? &control->Native() : nullptr);
}

void TLabel::Loaded(const TForm& form) {
  if (!focusControlName_.empty()) SetFocusControl(form.FindControl(focusControlName_));
}

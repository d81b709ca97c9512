#include "text_view.h"

TTextView::TTextView(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::Text, properties) {
  SetText(properties.Text);
}

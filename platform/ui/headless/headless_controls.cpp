// Controls as records: their place, their text, the events a user would cause.
#include "headless_access.h"
#include "numeric/utf8.h"

namespace headless {

void Click(const TControl& button) {
  if (button.Native().kind == window_system::ControlKind::Button) button.Native().events.Clicked();
}

void Type(const TControl& control, const std::string& text) {
  NativeControl& record = control.Native();
  record.text = text;
  record.events.Edited();
}

}  // namespace headless

namespace window_system {

void NativeControlDeleter::operator()(NativeControl* control) const { delete control; }

NativeControlPtr CreateControl(NativeWindow& window, ControlKind kind, const std::string& name,
                               ControlEvents events) {
  NativeControlPtr control(new NativeControl{kind, &window, name, std::move(events), {}, {}, {}, {}, -1,
                                             nullptr, 0, 0});
  return control;
}

void SetBounds(NativeControl& control, Bounds bounds) { control.bounds = bounds; }
Bounds GetBounds(const NativeControl& control) { return control.bounds; }

void SetText(NativeControl& control, const std::string& text) { control.text = text; }

std::string GetText(const NativeControl& control) {
  ++const_cast<NativeControl&>(control).reads;
  return control.text;
}

int TextWidth(const NativeControl&, const std::string& text) {
  int characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    const DecodedUtf8 decoded = DecodeUtf8(text, i);
    i += decoded.length == 0 ? 1 : decoded.length;
    ++characters;
  }
  return characters * headless::kCharacterWidth;
}

void AppendText(NativeControl& memo, const std::string& text) {
  memo.text += text;
  ++memo.appends;
}

void SetLabelTarget(NativeControl& label, NativeControl* target) { label.labelTarget = target; }

void SetTabOrder(NativeWindow& window, const std::vector<NativeControl*>& order) {
  window.tabOrder = order;
  window.focus = order.empty() ? nullptr : order.front();
}

}  // namespace window_system

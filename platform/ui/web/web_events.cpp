// The browser's events into the layer: button clicks and the user's input into a memo;
// tables and commands listen through web_table.cpp and web_commands.cpp.
// The browser calls the functions exported here; each is the outermost C++ frame of its
// event and calls only the layer's callbacks, which let no exception out.
#include <emscripten/bind.h>

#include <string>
#include <unordered_map>

#include "ui/digit_groups.h"
#include "web_native.h"

using emscripten::val;

namespace {

std::unordered_map<std::string, NativeControl*>& ControlsById() {
  static std::unordered_map<std::string, NativeControl*> controls;
  return controls;
}

NativeControl* Target(const val& event) { return web::TargetControl(event); }

void ButtonClicked(val event) {
  if (NativeControl* control = Target(event)) {
    const window_system::Callback clicked = control->events.Clicked;  // the handler may close the form
    clicked();
  }
}

void ControlInput(val event) {
  if (NativeControl* control = Target(event)) control->events.Edited();
}

// A text's copy is of the text as set: the spaces that group its digits are left out.
void TextCopied(val event) {
  const NativeControl* control = Target(event);
  if (!control || event["clipboardData"].isNull() || event["clipboardData"].isUndefined()) return;
  const val element = control->element;
  const int from = SetOffset(control->inserted, element["selectionStart"].as<int>());
  const int to = SetOffset(control->inserted, element["selectionEnd"].as<int>());
  if (to <= from) return;
  const val copied = val(control->text).call<val>("substring", from, to);
  event["clipboardData"].call<void>("setData", std::string("text/plain"), copied);
  event.call<void>("preventDefault");
}

}  // namespace

EMSCRIPTEN_BINDINGS(explorers_browser_events) {
  emscripten::function("explorersButtonClicked", &ButtonClicked);
  emscripten::function("explorersControlInput", &ControlInput);
  emscripten::function("explorersTextCopied", &TextCopied);
}

namespace web {

NativeControl* ControlNamed(const std::string& name) {
  const auto found = ControlsById().find(name);
  return found == ControlsById().end() ? nullptr : found->second;
}

NativeControl* TargetControl(const val& event) { return ControlNamed(event["currentTarget"]["id"].as<std::string>()); }

void RegisterControl(NativeControl& control) {
  using window_system::ControlKind;
  ControlsById()[control.name] = &control;
  if (control.kind == ControlKind::Button) Listen(control.element, "click", "explorersButtonClicked");
  if (control.kind == ControlKind::Memo) Listen(control.element, "input", "explorersControlInput");
  if (control.kind == ControlKind::Text) Listen(control.element, "copy", "explorersTextCopied");
  if (control.kind == ControlKind::Table) ListenToTable(control);
  if (control.kind != ControlKind::Label) ListenForCommands(control);
}

void UnregisterControl(const NativeControl& control) {
  const auto found = ControlsById().find(control.name);
  if (found != ControlsById().end() && found->second == &control) ControlsById().erase(found);
}

}  // namespace web

// The browser's events into the layer: button clicks and the user's input into a memo.
// The browser calls the functions exported here; each is the outermost C++ frame of its
// event and calls only the layer's callbacks, which let no exception out.
#include <emscripten/bind.h>

#include <string>
#include <unordered_map>

#include "web_native.h"

using emscripten::val;

namespace {

std::unordered_map<std::string, NativeControl*>& ControlsById() {
  static std::unordered_map<std::string, NativeControl*> controls;
  return controls;
}

NativeControl* Target(const val& event) {
  const auto found = ControlsById().find(event["currentTarget"]["id"].as<std::string>());
  return found == ControlsById().end() ? nullptr : found->second;
}

void ButtonClicked(val event) {
  if (NativeControl* control = Target(event)) {
    const window_system::Callback clicked = control->events.Clicked;  // the handler may close the form
    clicked();
  }
}

void ControlInput(val event) {
  if (NativeControl* control = Target(event)) control->events.Edited();
}

}  // namespace

EMSCRIPTEN_BINDINGS(explorers_browser_events) {
  emscripten::function("explorersButtonClicked", &ButtonClicked);
  emscripten::function("explorersControlInput", &ControlInput);
}

namespace web {

void RegisterControl(NativeControl& control) {
  using window_system::ControlKind;
  if (control.kind != ControlKind::Button && control.kind != ControlKind::Memo) return;
  ControlsById()[control.name] = &control;
  if (control.kind == ControlKind::Button)
    control.element.call<void>("addEventListener", std::string("click"), Callback("explorersButtonClicked"));
  else
    control.element.call<void>("addEventListener", std::string("input"), Callback("explorersControlInput"));
}

void UnregisterControl(const NativeControl& control) {
  const auto found = ControlsById().find(control.name);
  if (found != ControlsById().end() && found->second == &control) ControlsById().erase(found);
}

}  // namespace web

// The browser's events into the layer: button clicks and changes of the user's language.
// The browser calls the functions exported here; each is the outermost C++ frame of its
// event, so nothing may leave it by an exception (it would reach the console).
#include <emscripten/bind.h>

#include <string>
#include <unordered_map>
#include <utility>

#include "web_native.h"

using emscripten::val;

namespace {

std::unordered_map<std::string, NativeControl*>& ButtonsById() {
  static std::unordered_map<std::string, NativeControl*> buttons;
  return buttons;
}

std::function<void()>& LocaleChanged() {
  static std::function<void()> changed;
  return changed;
}

// The layer reports every error of a handler itself; this only keeps a fault beneath it
// from escaping into the browser.
template <typename Action>
void Guarded(Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (...) {
  }
}

void ButtonClicked(val event) {
  Guarded([&] {
    const auto found = ButtonsById().find(event["currentTarget"]["id"].as<std::string>());
    if (found == ButtonsById().end() || !found->second->clicked) return;
    const std::function<void()> clicked = found->second->clicked;  // the handler may close the form
    clicked();
  });
}

void LanguageChanged(val) {
  Guarded([] {
    if (LocaleChanged()) LocaleChanged()();
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(explorers_browser_events) {
  emscripten::function("explorersButtonClicked", &ButtonClicked);
  emscripten::function("explorersLanguageChanged", &LanguageChanged);
}

namespace web {

void RegisterButton(NativeControl& control) {
  ButtonsById()[control.name] = &control;
  control.element.call<void>("addEventListener", std::string("click"), Callback("explorersButtonClicked"));
}

void UnregisterButton(const NativeControl& control) {
  const auto found = ButtonsById().find(control.name);
  if (found != ButtonsById().end() && found->second == &control) ButtonsById().erase(found);
}

}  // namespace web

namespace window_system {

std::string LocaleDecimalPoint() {
  val format = val::global("Intl")["NumberFormat"].new_(val::global("navigator")["language"]);
  val parts = format.call<val>("formatToParts", 1.5);
  const int count = parts["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    if (parts[i]["type"].as<std::string>() == "decimal") return parts[i]["value"].as<std::string>();
  }
  return {};
}

void WatchLocaleChanges(std::function<void()> changed) {
  LocaleChanged() = std::move(changed);
  val::global("window").call<void>("addEventListener", std::string("languagechange"),
                                   web::Callback("explorersLanguageChanged"));
}

}  // namespace window_system

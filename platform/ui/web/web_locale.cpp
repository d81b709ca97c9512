// The regional settings in the page: the decimal point of the browser's language, and its
// languagechange event.
#include <emscripten/bind.h>

#include "web_native.h"

using emscripten::val;

namespace {

// The one slot shared by the setter and the browser's handler, which is passed only the event; a
// later watch replaces the earlier callback.
window_system::Callback& LocaleChanged() {
  static window_system::Callback changed;
  return changed;
}

void LanguageChanged(val) { LocaleChanged()(); }

}  // namespace

EMSCRIPTEN_BINDINGS(explorers_locale) {
  emscripten::function("explorersLanguageChanged", &LanguageChanged);
}

namespace window_system {

// Formats 1.5 because its fraction makes the formatter emit a decimal part: in German the parts
// are "1", "," and "5", so "," is returned. Empty if no part is a decimal.
std::string LocaleDecimalPoint() {
  val format = val::global("Intl")["NumberFormat"].new_(val::global("navigator")["language"]);
  val parts = format.call<val>("formatToParts", 1.5);
  const int count = parts["length"].as<int>();
  for (int i = 0; i < count; ++i) {
    if (parts[i]["type"].as<std::string>() == "decimal") return parts[i]["value"].as<std::string>();
  }
  return {};
}

void WatchLocaleChanges(Callback changed) {
  // Stored before listening, so the event finds the callback in place.
  LocaleChanged() = std::move(changed);
  val::global("window").call<void>("addEventListener", std::string("languagechange"),
                                   web::Callback("explorersLanguageChanged"));
}

}  // namespace window_system

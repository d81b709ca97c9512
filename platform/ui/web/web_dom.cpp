#include "web_native.h"

using emscripten::val;

namespace web {

val Document() {
  static const val document = val::global("document");
  return document;
}

// The page's main landmark holds the program's window; a page without one takes it in its body.
val PageMain() {
  val main = Document().call<val>("querySelector", std::string("main"));
  return main.isNull() ? Document()["body"] : main;
}

val CreateElement(const std::string& tag, const std::string& className) {
  val element = Document().call<val>("createElement", tag);
  if (!className.empty()) element.set("className", className);
  return element;
}

std::string Escaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

// A control placed with no area is not shown, as on the desktop: a border-box element
// would still draw its border and padding.
std::string PlaceStyle(window_system::Bounds bounds) {
  return "left:" + Px(bounds.Left) + ";top:" + Px(bounds.Top) + ";width:" + Px(bounds.Width) +
         ";height:" + Px(bounds.Height) + (bounds.Width == 0 || bounds.Height == 0 ? ";display:none" : "");
}

val Callback(const char* name) { return val::module_property(name); }

void Listen(val target, const std::string& event, const char* callbackName) {
  target.call<void>("addEventListener", event, Callback(callbackName));
}

val Named(const NativeControl& control) {
  if (control.kind == window_system::ControlKind::Table)
    return control.element.call<val>("querySelector", std::string("table"));
  return control.element;
}

}  // namespace web

#include "web_native.h"

using emscripten::val;

namespace web {

val Document() {
  static const val document = val::global("document");
  return document;
}

val CreateElement(const std::string& tag, const std::string& className) {
  val element = Document().call<val>("createElement", tag);
  if (!className.empty()) element.set("className", className);
  return element;
}

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

val Callback(const char* name) { return val::module_property(name); }

}  // namespace web

// A text: a read-only textarea, so that its words can be selected and copied, by mouse or
// by keyboard with the caret, and it takes the focus and its label as an edit does; long
// texts wrap and scroll (page.css).
#include "web_native.h"

using emscripten::val;

namespace web {

val CreateTextElement() {
  val text = CreateElement("textarea", "control text");
  text.set("readOnly", true);
  text.set("spellcheck", false);
  text.set("wrap", std::string("soft"));
  return text;
}

}  // namespace web

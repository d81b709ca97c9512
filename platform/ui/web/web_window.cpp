// A form as a window on the page: a title bar with the caption above a client area of the
// layout's size, in the form font and button-face colours (page.css).
#include "web_native.h"

using emscripten::val;

namespace window_system {

void NativeWindowDeleter::operator()(NativeWindow* window) const {
  window->frame.call<void>("remove");
  delete window;
}

NativeWindowPtr CreateFormWindow(WindowEvents) {  // a page's window neither resizes nor closes
  val frame = web::CreateElement("section", "form-window");
  frame.set("hidden", true);
  val titleBar = web::CreateElement("div", "title-bar");
  val title = web::CreateElement("h1", "caption");
  title.set("id", std::string("FormCaption"));
  val client = web::CreateElement("div", "client");
  frame.call<void>("setAttribute", std::string("aria-labelledby"), std::string("FormCaption"));
  titleBar.call<void>("appendChild", title);
  frame.call<void>("appendChild", titleBar);
  frame.call<void>("appendChild", client);
  web::PageMain().call<void>("appendChild", frame);
  return NativeWindowPtr(new NativeWindow{frame, title, client});
}

void SetWindowCaption(NativeWindow& window, const std::string& caption) {
  window.title.set("textContent", caption);
}

// The page places the window itself; only the client area's size is the layout's.
void PlaceWindow(NativeWindow& window, int, int, int clientWidth, int clientHeight) {
  window.clientWidth = clientWidth;
  window.clientHeight = clientHeight;
  val style = window.client["style"];
  style.set("width", web::Px(clientWidth));
  style.set("height", web::Px(clientHeight));
}

// The page lays the window out in its flow: it is always where the page put it.
Bounds WindowFrame(const NativeWindow& window) { return {0, 0, window.clientWidth, window.clientHeight}; }
Bounds WorkArea(const NativeWindow& window) { return WindowFrame(window); }
void MoveWindow(NativeWindow&, int, int) {}

int ClientWidth(const NativeWindow& window) { return window.clientWidth; }
int ClientHeight(const NativeWindow& window) { return window.clientHeight; }

void ShowWindow(NativeWindow& window) {
  window.frame.set("hidden", false);
  if (window.firstStop) web::Focus(*window.firstStop);
  web::WindowShown();
}
void CloseWindow(NativeWindow& window) { window.frame.set("hidden", true); }

}  // namespace window_system

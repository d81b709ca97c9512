// A form as a window on the page: a title bar with the caption above a client area of the
// layout's size, in the form font and button-face colours (page.css). The program's window
// comes first in the page; an owned window (the inspector) follows it, placed by the layer
// (beside it where the page is wide enough, below it where not), as a non-modal dialog with
// a close box whose content scrolls within the viewport (page.css; web_owned_window.cpp).
#include <cmath>
#include <string>

#include "web_native.h"

using emscripten::val;

namespace {

void SetAttribute(val element, const char* name, const std::string& value) {
  element.call<void>("setAttribute", std::string(name), value);
}

// Ids are names: letters, digits and underscores only.
std::string Identifier(const std::string& caption) {
  std::string id;
  for (char c : caption)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') id += c;
  return id;
}

}  // namespace

namespace window_system {

void NativeWindowDeleter::operator()(NativeWindow* window) const {
  web::UnregisterWindow(*window);
  window->frame.call<void>("remove");
  delete window;
}

NativeWindowPtr CreateFormWindow(WindowEvents events, NativeWindow* owner) {
  static int windows = 0;
  const bool owned = owner != nullptr;
  val frame = web::CreateElement("section", owned ? "form-window owned-window" : "form-window");
  frame.set("hidden", true);
  val titleBar = web::CreateElement("div", "title-bar");
  // One top heading on the page, the program's; an owned window's is below it.
  val title = web::CreateElement(owned ? "h2" : "h1", "caption");
  const std::string captionId = owned ? "WindowCaption" + std::to_string(++windows) : "FormCaption";
  title.set("id", captionId);
  val client = web::CreateElement("div", "client");
  SetAttribute(frame, "aria-labelledby", captionId);
  titleBar.call<void>("appendChild", title);
  frame.call<void>("appendChild", titleBar);
  if (owned) {
    SetAttribute(frame, "role", "dialog");
    SetAttribute(frame, "aria-modal", "false");
    val close = web::CreateElement("button", "close-box");
    close.set("type", std::string("button"));
    SetAttribute(close, "aria-label", "Close");
    close.set("textContent", std::string("\u00d7"));
    titleBar.call<void>("appendChild", close);
    val body = web::CreateElement("div", "window-body");
    body.call<void>("appendChild", client);
    frame.call<void>("appendChild", body);
  } else {
    frame.call<void>("appendChild", client);
  }
  web::PageMain().call<void>("appendChild", frame);
  NativeWindowPtr window(new NativeWindow{frame, title, client, 0, 0, nullptr, std::move(events), owner, captionId});
  web::RegisterWindow(*window);
  return window;
}

// An owned window is found on the page by its caption ("Inspector").
void SetWindowCaption(NativeWindow& window, const std::string& caption) {
  window.title.set("textContent", caption);
  if (window.owner) window.frame.set("id", Identifier(caption));
}

// The page places the window itself; only the client area's size is the layout's.
void PlaceWindow(NativeWindow& window, int, int, int clientWidth, int clientHeight) {
  window.clientWidth = clientWidth;
  window.clientHeight = clientHeight;
  val style = window.client["style"];
  style.set("width", web::Px(clientWidth));
  style.set("height", web::Px(clientHeight));
}

namespace {

double Number(const val& object, const char* name) { return object[name].as<double>(); }

constexpr int kFlowGap = 16;  // between the main part's lines (page.css)

// The page's margin around the windows (page.css's --page-margin).
int PageMargin() {
  const val style = val::global("getComputedStyle")(web::Document()["body"]);
  return static_cast<int>(std::lround(std::stod("0" + style["paddingLeft"].as<std::string>())));
}

}  // namespace

// Frames and the area in the page's coordinates, CSS pixels from the document's top-left
// corner. A hidden window has no frame on the page yet: its client area's size stands in,
// with the borders, the title bar and an owned window's scroll bar gutter (page.css) at
// their widest.
Bounds WindowFrame(const NativeWindow& window) {
  if (window.frame["hidden"].as<bool>()) {
    constexpr int kBorders = 2, kTitleBar = 22, kGutter = 17;
    return {0, 0, window.clientWidth + kBorders + (window.owner ? kGutter : 0), window.clientHeight + kBorders + kTitleBar};
  }
  const val box = window.frame.call<val>("getBoundingClientRect");
  const val view = val::global("window");
  const double left = Number(box, "left") + Number(view, "scrollX");
  const double top = Number(box, "top") + Number(view, "scrollY");
  return {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
          static_cast<int>(std::ceil(Number(box, "width"))), static_cast<int>(std::ceil(Number(box, "height")))};
}

// The page's width within its margins; the page grows downwards as far as its windows need.
Bounds WorkArea(const NativeWindow&) {
  const int margin = PageMargin();
  const int width = web::Document()["documentElement"]["clientWidth"].as<int>();
  return {margin, margin, width - 2 * margin, 1 << 20};
}

// The program's window stays in the page's flow; an owned window is taken out of it and put
// where the layer places it, the page's main part grown to hold it (page.css).
void MoveWindow(NativeWindow& window, int left, int top) {
  if (!window.owner) return;
  val main = web::PageMain();
  const val box = main.call<val>("getBoundingClientRect");
  const val view = val::global("window");
  const int x = left - static_cast<int>(std::lround(Number(box, "left") + Number(view, "scrollX")));
  const int y = top - static_cast<int>(std::lround(Number(box, "top") + Number(view, "scrollY")));
  window.frame["classList"].call<void>("add", std::string("placed"));
  val style = window.frame["style"];
  style.set("left", web::Px(x));
  style.set("top", web::Px(y));
  // The line below the windows (the last in the main part's flow) goes below this one too.
  const val hint = main.call<val>("querySelector", std::string(".hint"));
  const int below = hint.isNull() ? 0 : kFlowGap + hint["offsetHeight"].as<int>();
  main["style"].set("minHeight", web::Px(y + window.frame["offsetHeight"].as<int>() + below));
  if (window_system::IsWindowShown(window)) {
    val where = val::object();
    where.set("block", std::string("nearest"));
    where.set("inline", std::string("nearest"));
    window.frame.call<void>("scrollIntoView", where);
  }
}

int ClientWidth(const NativeWindow& window) { return window.clientWidth; }
int ClientHeight(const NativeWindow& window) { return window.clientHeight; }

// Shown again while open, a window takes the focus again, from wherever it now is.
void ShowWindow(NativeWindow& window) {
  window.frame.set("hidden", false);
  web::RevealSelectedRows(window.frame);
  if (window.owner) {
    val where = val::object();
    where.set("block", std::string("nearest"));
    where.set("inline", std::string("nearest"));
    window.frame.call<void>("scrollIntoView", where);
  }
  if (window.firstStop)
    web::Focus(*window.firstStop);
  else if (window.owner)
    window.frame.call<val>("querySelector", std::string(".close-box")).call<void>("focus");
  web::WindowShown();
}

void RevealWindow(NativeWindow& window) {
  window.frame.set("hidden", false);
  web::RevealSelectedRows(window.frame);
}

// A menu open over the window goes with it.
void HideWindow(NativeWindow& window) {
  if (window.frame["hidden"].as<bool>()) return;
  web::CloseCommandMenu();
  window.frame.set("hidden", true);
}

bool IsWindowShown(const NativeWindow& window) { return !window.frame["hidden"].as<bool>(); }

// The page's focus is in the window.
bool IsWindowActive(const NativeWindow& window) {
  const val active = web::Document()["activeElement"];
  return IsWindowShown(window) && !active.isNull() && window.frame.call<bool>("contains", active);
}

}  // namespace window_system

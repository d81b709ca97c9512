// Owned windows' own behaviour: Escape or the close box hides the window, tells the layer,
// and gives the focus back to the control that had it before the window took it (the
// owner is the active window again). An owned window hides with its owner.
#include <emscripten/bind.h>

#include <algorithm>
#include <vector>

#include "web_native.h"

using emscripten::val;

namespace {

std::vector<NativeWindow*>& Windows() {
  static std::vector<NativeWindow*> windows;
  return windows;
}

NativeWindow* WindowHolding(const val& element) {
  for (NativeWindow* window : Windows())
    if (window->frame.call<bool>("contains", element)) return window;
  return nullptr;
}

void ClosedByUser(NativeWindow& window) {
  if (!window_system::IsWindowShown(window)) return;
  web::HideOwnedWindow(window);
  const window_system::Callback closed = window.events.Closed;  // the handler may destroy the form
  closed();
}

void WindowKey(val event) {
  if (event["key"].as<std::string>() != "Escape" || event["defaultPrevented"].as<bool>()) return;
  NativeWindow* window = WindowHolding(event["currentTarget"]);
  if (!window || !window->owner) return;
  event.call<void>("preventDefault");
  ClosedByUser(*window);
}

void CloseBoxClicked(val event) {
  if (NativeWindow* window = WindowHolding(event["currentTarget"])) ClosedByUser(*window);
}

}  // namespace

EMSCRIPTEN_BINDINGS(explorers_owned_window) {
  emscripten::function("explorersWindowKey", &WindowKey);
  emscripten::function("explorersCloseBoxClicked", &CloseBoxClicked);
}

namespace web {

void RegisterWindow(NativeWindow& window) {
  Windows().push_back(&window);
  if (!window.owner) return;
  Listen(window.frame, "keydown", "explorersWindowKey");
  Listen(window.frame.call<val>("querySelector", std::string(".close-box")), "click", "explorersCloseBoxClicked");
}

// Windows it owned stay, hidden, until the layer destroys them.
void UnregisterWindow(const NativeWindow& window) {
  auto& windows = Windows();
  windows.erase(std::remove(windows.begin(), windows.end(), &window), windows.end());
  for (NativeWindow* owned : windows) {
    if (owned->owner != &window) continue;
    owned->frame.set("hidden", true);
    owned->owner = nullptr;
  }
}

// The focus goes back only if it was in the window: closed while the user works elsewhere,
// the window leaves the focus where it is.
void HideOwnedWindow(NativeWindow& window) {
  if (window.frame["hidden"].as<bool>()) return;
  CloseCommandMenu();
  val active = Document()["activeElement"];
  const bool hadFocus = !active.isNull() && window.frame.call<bool>("contains", active);
  window.frame.set("hidden", true);
  if (hadFocus && !window.opener.isNull() && window.opener["isConnected"].as<bool>())
    window.opener.call<void>("focus");
  window.opener = val::null();
}

void HideOwnedBy(const NativeWindow& owner) {
  for (NativeWindow* window : Windows())
    if (window->owner == &owner) HideOwnedWindow(*window);
}

}  // namespace web

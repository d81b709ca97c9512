// What a window reports from the page: Escape that no control or menu took, and an owned
// window's close box. The layer decides what follows.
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

void WindowKey(val event) {
  if (event["key"].as<std::string>() != "Escape" || event["defaultPrevented"].as<bool>()) return;
  NativeWindow* window = WindowHolding(event["currentTarget"]);
  if (!window) return;
  unsigned modifiers = 0;
  if (event["shiftKey"].as<bool>()) modifiers |= window_system::kShift;
  if (event["ctrlKey"].as<bool>()) modifiers |= window_system::kCtrl;
  if (event["altKey"].as<bool>()) modifiers |= window_system::kAlt;
  if (event["metaKey"].as<bool>()) modifiers |= window_system::kMeta;
  const window_system::KeyCallback pressed = window->events.KeyPressed;  // the layer may destroy the window
  if (pressed({window_system::Key::Escape, 0, modifiers})) event.call<void>("preventDefault");
}

void CloseBoxClicked(val event) {
  NativeWindow* window = WindowHolding(event["currentTarget"]);
  if (!window || !window_system::IsWindowShown(*window)) return;
  const window_system::Callback asked = window->events.CloseAsked;
  asked();
}

}  // namespace

EMSCRIPTEN_BINDINGS(explorers_owned_window) {
  emscripten::function("explorersWindowKey", &WindowKey);
  emscripten::function("explorersCloseBoxClicked", &CloseBoxClicked);
}

namespace web {

void RegisterWindow(NativeWindow& window) {
  Windows().push_back(&window);
  Listen(window.frame, "keydown", "explorersWindowKey");
  if (window.owner)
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

}  // namespace web

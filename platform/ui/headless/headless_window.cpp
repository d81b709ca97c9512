// A form's window as a record on a screen of a set size.
#include "headless_access.h"

namespace {
window_system::Bounds workArea{0, 0, 1280, 1024};
}  // namespace

namespace headless {
NativeWindow*& ActiveWindow() {
  static NativeWindow* active = nullptr;
  return active;
}
void SetWorkArea(window_system::Bounds area) { workArea = area; }
void CloseByUser(const TForm& form) { window_system::CloseWindow(form.Native()); }
void PressEscape(NativeWindow& window) {
  if (window.owner) window_system::CloseWindow(window);
}
}  // namespace headless

namespace window_system {

void NativeWindowDeleter::operator()(NativeWindow* window) const {
  if (headless::ActiveWindow() == window) headless::ActiveWindow() = window->owner;
  if (window->owner) std::erase(window->owner->owned, window);
  for (NativeWindow* owned : window->owned) owned->owner = nullptr;
  delete window;
}

NativeWindowPtr CreateFormWindow(WindowEvents events, NativeWindow* owner) {
  NativeWindowPtr window(new NativeWindow{});
  window->events = std::move(events);
  window->owner = owner;
  if (owner) owner->owned.push_back(window.get());
  return window;
}

void SetWindowCaption(NativeWindow& window, const std::string& caption) { window.caption = caption; }

void PlaceWindow(NativeWindow& window, int left, int top, int clientWidth, int clientHeight) {
  window.clientWidth = clientWidth;
  window.clientHeight = clientHeight;
  window.frame = {left, top, clientWidth + 2 * headless::kBorder,
                  clientHeight + headless::kCaptionBar + 2 * headless::kBorder};
  window.events.Resized();
}

Bounds WindowFrame(const NativeWindow& window) { return window.frame; }
Bounds WorkArea(const NativeWindow&) { return workArea; }

void MoveWindow(NativeWindow& window, int left, int top) {
  window.frame.Left = left;
  window.frame.Top = top;
}

int ClientWidth(const NativeWindow& window) { return window.clientWidth; }
int ClientHeight(const NativeWindow& window) { return window.clientHeight; }

void ShowWindow(NativeWindow& window) {
  window.visible = true;
  headless::ActiveWindow() = &window;
  if (!window.focus && !window.tabOrder.empty()) window.focus = window.tabOrder.front();
}

// An owned window goes with its owner.
void CloseWindow(NativeWindow& window) {
  if (!window.visible) return;
  window.visible = false;
  for (NativeWindow* owned : window.owned) owned->visible = false;
  if (headless::ActiveWindow() == &window) headless::ActiveWindow() = window.owner;
  window.events.Closed();
}

bool IsWindowShown(const NativeWindow& window) { return window.visible; }

}  // namespace window_system

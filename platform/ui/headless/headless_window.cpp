// A form's window as a record on a screen of a set size.
#include "headless_access.h"

namespace {
window_system::Bounds workArea{0, 0, 1280, 1024};
}  // namespace

namespace headless {
// Null when no window is active, as after an active window without an owner is hidden.
NativeWindow*& ActiveWindow() {
  static NativeWindow* active = nullptr;
  return active;
}
void SetWorkArea(window_system::Bounds area) { workArea = area; }
bool PressEscape(NativeWindow& window) { return window.events.KeyPressed({window_system::Key::Escape, 0, 0}); }
// The state is set before the event, and a window already minimised raises none; Restore mirrors
// this.
void Minimise(NativeWindow& window) {
  if (window.minimised) return;
  window.minimised = true;
  window.events.Minimised();
}
void Restore(NativeWindow& window) {
  if (!window.minimised) return;
  window.minimised = false;
  window.events.Restored();
}
}  // namespace headless

namespace window_system {

// Everything that points to the window is changed before the delete: the activation passes to the
// owner, the owner forgets the window, and owned windows lose their owner. Those are not deleted,
// as whoever holds their pointers owns them.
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
  // The owner keeps a bare pointer, which the deleter removes.
  if (owner) owner->owned.push_back(window.get());
  return window;
}

void SetWindowCaption(NativeWindow& window, const std::string& caption) { window.caption = caption; }

void PlaceWindow(NativeWindow& window, int left, int top, int clientWidth, int clientHeight) {
  window.clientWidth = clientWidth;
  window.clientHeight = clientHeight;
  // The frame adds a border on each side and the caption bar on top: a client area of 300 by 200
  // gives 308 by 227.
  window.frame = {left, top, clientWidth + 2 * headless::kBorder,
                  clientHeight + headless::kCaptionBar + 2 * headless::kBorder};
  // Raised on every call, even at an unchanged size, and only once client size and frame agree.
  window.events.Resized();
}

Bounds WindowFrame(const NativeWindow& window) { return window.frame; }
Bounds WorkArea(const NativeWindow&) { return workArea; }

// The size stays, so no Resized event follows.
void MoveWindow(NativeWindow& window, int left, int top) {
  window.frame.Left = left;
  window.frame.Top = top;
}

int ClientWidth(const NativeWindow& window) { return window.clientWidth; }
int ClientHeight(const NativeWindow& window) { return window.clientHeight; }

void ShowWindow(NativeWindow& window) {
  window.visible = true;
  headless::ActiveWindow() = &window;
  // A focus set earlier is kept; the first control in tab order gets it only when there is none.
  if (!window.focus && !window.tabOrder.empty()) window.focus = window.tabOrder.front();
}

// Unlike ShowWindow, this leaves the activation and the focus where they are.
void RevealWindow(NativeWindow& window) { window.visible = true; }

// The system gives the activation to the owner, the window it belongs to.
void HideWindow(NativeWindow& window) {
  window.visible = false;
  // Hiding a window in the background must not take the activation from the one in use.
  if (headless::ActiveWindow() == &window) headless::ActiveWindow() = window.owner;
}

bool IsWindowShown(const NativeWindow& window) { return window.visible; }
bool IsWindowActive(const NativeWindow& window) { return headless::ActiveWindow() == &window; }

}  // namespace window_system

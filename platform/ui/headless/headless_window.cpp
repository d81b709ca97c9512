// A form's window as a record on a screen of a set size.
#include "headless_access.h"

namespace {
window_system::Bounds workArea{0, 0, 1280, 1024};
}  // namespace

namespace headless {
void SetWorkArea(window_system::Bounds area) { workArea = area; }
void CloseByUser(const TForm& form) { window_system::CloseWindow(form.Native()); }
}  // namespace headless

namespace window_system {

void NativeWindowDeleter::operator()(NativeWindow* window) const { delete window; }

NativeWindowPtr CreateFormWindow(WindowEvents events) {
  NativeWindowPtr window(new NativeWindow{});
  window->events = std::move(events);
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
  if (!window.focus && !window.tabOrder.empty()) window.focus = window.tabOrder.front();
}

void CloseWindow(NativeWindow& window) {
  if (!window.visible) return;
  window.visible = false;
  window.events.Closed();
}

}  // namespace window_system

#pragma once
// The browser's side of a form and its controls: DOM elements held through Emscripten's
// val, private to this backend.
#include <emscripten/val.h>

#include <functional>
#include <string>

#include "ui/window_system.h"

struct NativeWindow {
  emscripten::val frame;   // the window: title bar and client area
  emscripten::val title;   // the caption's element in the title bar
  emscripten::val client;  // the client area; controls are placed within it
  int clientWidth = 0, clientHeight = 0;  // as placed: a hidden element measures nothing
  NativeControl* firstStop = nullptr;     // takes the focus when the window is shown
};

struct NativeControl {
  window_system::ControlKind kind;
  std::string name;
  emscripten::val element;  // the control; for a radio group its fieldset
  window_system::ControlEvents events;
  window_system::Bounds bounds;
};

namespace web {

emscripten::val Document();
emscripten::val PageMain();
emscripten::val CreateElement(const std::string& tag, const std::string& className = {});
std::string Px(int pixels);
// An absolutely placed element's inline style for `bounds`.
std::string PlaceStyle(window_system::Bounds bounds);

// Buttons and memos are found by their element's id when the browser reports a click or
// an input.
void RegisterControl(NativeControl& control);
void UnregisterControl(const NativeControl& control);

// A radio group's radio inputs, in item order.
emscripten::val Radios(const NativeControl& group);

// Gives the focus to a control (a radio group's checked button).
void Focus(NativeControl& control);

// After a handler: what it appended to memos is written at once, they scroll to their end,
// and new results are read out (web_run_feedback.cpp). Until then a memo's text is its
// element's value followed by its pending append.
void WindowShown();
void EditChanged(NativeControl& edit, const std::string& text);
void MemoAppended(NativeControl& memo, const std::string& text);
std::string PendingAppend(const NativeControl& memo);
void DropPendingAppend(const NativeControl& memo);

// A function of this module the browser can call back, by its exported name.
emscripten::val Callback(const char* name);

}  // namespace web

#pragma once
// The browser's side of a form and its controls: DOM elements held through Emscripten's
// val, private to this backend.
#include <emscripten/val.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/window_system.h"

struct NativeWindow {
  emscripten::val frame;   // the window: title bar and client area
  emscripten::val title;   // the caption's element in the title bar
  emscripten::val client;  // the client area; controls are placed within it
  int clientWidth = 0, clientHeight = 0;  // as placed: a hidden element measures nothing
  NativeControl* firstStop = nullptr;     // takes the focus when the window is shown
  window_system::WindowEvents events;
  NativeWindow* owner = nullptr;  // an owned window: the window it belongs to
  std::string captionId;          // the caption element's id, which names the window's content
};

struct NativeControl {
  window_system::ControlKind kind;
  std::string name;
  emscripten::val element;  // the control; for a radio group its fieldset, for a table its scroller
  window_system::ControlEvents events;
  window_system::Bounds bounds;
  bool menuTaken = false;  // the layer gives its context menu; otherwise the browser's
  std::string text;           // texts: as set, without the spaces that group digits
  std::vector<int> inserted;  // texts: where those spaces are in the value (UTF-16 offsets)
};

namespace web {

emscripten::val Document();
emscripten::val PageMain();
emscripten::val CreateElement(const std::string& tag, const std::string& className = {});
std::string Px(int pixels);
// `text` as markup's text or an attribute's value: a table or picture is written whole.
std::string Escaped(const std::string& text);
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
void Listen(emscripten::val target, const std::string& event, const char* callbackName);

// The element that bears the control's name as id and takes its label: the control's own,
// or a table's <table> within its scroller.
emscripten::val Named(const NativeControl& control);
// The registered control whose named element is the event's current target.
NativeControl* TargetControl(const emscripten::val& event);
NativeControl* ControlNamed(const std::string& name);

// A window's keys and an owned window's close box, reported to the layer
// (web_owned_window.cpp).
void RegisterWindow(NativeWindow& window);
void UnregisterWindow(const NativeWindow& window);

// The kinds of control beyond the desktop's first five, each in its own file.
emscripten::val CreateTextElement();
emscripten::val CreateTableElement();
emscripten::val CreatePictureElement();
// A table's keys and clicks, and a control's keys and menu requests for the layer, once it
// is named and registered.
void ListenToTable(NativeControl& table);
void RevealSelectedRows(emscripten::val frame);
void ListenForCommands(NativeControl& control);
void CloseCommandMenu();

}  // namespace web

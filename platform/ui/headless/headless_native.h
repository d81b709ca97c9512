#pragma once
// What the headless backend keeps for a window and a control: plain records, which its
// tests read (headless_access.h) as a user would look at the screen.
#include <string>
#include <vector>

#include "ui/window_system.h"

struct NativeWindow {
  NativeWindow* owner = nullptr;
  std::vector<NativeWindow*> owned;  // hidden with this one
  std::string caption;
  window_system::Bounds frame;  // on the screen, with the frame around the client area
  int clientWidth = 0, clientHeight = 0;
  bool visible = false;
  window_system::WindowEvents events;
  std::vector<NativeControl*> controls;  // in creation order
  std::vector<NativeControl*> tabOrder;
  NativeControl* focus = nullptr;
};

struct NativeControl {
  window_system::ControlKind kind = window_system::ControlKind::Label;
  NativeWindow* window = nullptr;
  std::string name;
  window_system::ControlEvents events;
  window_system::Bounds bounds;  // within the window's client area
  std::string text;
  std::string shown;  // texts: as shown, digits grouped
  std::vector<std::string> items;              // radio groups
  std::vector<window_system::Bounds> itemBounds;  // radio groups: relative to the group
  int checked = -1;                            // radio groups
  NativeControl* labelTarget = nullptr;        // labels
  int appends = 0;  // memos: the AppendText calls, each one write across the seam
  int reads = 0;    // memos: the GetText calls
  std::vector<window_system::Command> commands;
  int caretLine = 0;                          // memos
  std::vector<std::string> columns;           // tables
  std::vector<std::vector<std::string>> rows;  // tables
  int selectedRow = -1;                       // tables
  window_system::Drawing drawing;             // pictures
  int drawings = 0;                           // pictures: the SetDrawing calls
};

namespace headless {

// The frame a headless window draws around its client area: 4-pixel borders and a
// 19-pixel caption bar, as the forms were laid out on.
constexpr int kBorder = 4;
constexpr int kCaptionBar = 19;
// Every character is this wide, in every control.
constexpr int kCharacterWidth = 6;
constexpr int kLineHeight = 13;
// A radio group's caption, and the gap below it.
constexpr int kGroupCaptionHeight = 15;

}  // namespace headless

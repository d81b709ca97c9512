#pragma once
// What the headless backend keeps for a window and a control: plain records, which its
// tests read (headless_access.h) as a user would look at the screen.
#include <optional>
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
  bool minimised = false;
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
  bool menuTaken = false;                     // the layer gives its context menu
  window_system::TextRange selection;         // edits, memos, texts
  std::string undoText;                       // edits, memos: the text before the last edit
  bool canUndo = false;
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

namespace headless {

// The menu the layer has shown, until an item is chosen or it is dismissed.
struct ShownMenu {
  NativeControl* control = nullptr;
  std::vector<window_system::MenuItem> items;
  window_system::Point at;
  bool fromKeyboard = false;
  window_system::ChoiceCallback chosen;
};
std::optional<ShownMenu>& OpenMenu();
// The window the user works in: the one last shown, its owner again once it is closed.
NativeWindow*& ActiveWindow();
// What the last copy put on the clipboard.
std::string& Clipboard();

}  // namespace headless

#pragma once
// What the Win32 backend keeps for a window and for a control. Only the backend looks in
// here.
#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "ui/window_system.h"

struct NativeWindow {
  HWND hwnd = nullptr;
  window_system::WindowEvents events;
  HWND focus = nullptr;  // the focused control, given back when the window is active again
  HWND owner = nullptr;  // an owned window's owner (a form); null for a program's main forms
};

struct NativeControl {
  window_system::ControlKind kind;
  NativeWindow* window = nullptr;
  HWND hwnd = nullptr;  // the control; for a radio group its group box
  window_system::ControlEvents events;
  window_system::Bounds design;  // in the design's pixels (96 DPI); the control has them scaled
  std::vector<HWND> radioButtons;  // radio groups: one per item, in order
  std::vector<window_system::Bounds> itemDesign;  // radio groups: each button's, within the box
  NativeControl* labelTarget = nullptr;  // labels: the control they name
  bool menuTaken = false;  // the layer gives its context menu; otherwise the control's own
  bool selectingRow = false;  // tables: the layer's SelectRow or SetTable is changing the selection
  std::optional<window_system::Drawing> drawing;  // pictures: what they paint
  std::string text;           // texts: as set, without the spaces that group digits
  std::vector<int> inserted;  // texts: where those spaces are in the shown text (UTF-16, "\n" lines)
};

namespace win32 {

// The hidden application window that owns the taskbar button; it owns the forms.
HWND ApplicationWindow();
// The first form created, which the taskbar button's clicks and Close go to.
HWND MainFormWindow();
void SetMainFormWindow(HWND form);
// The window classes' and the application window's icon: resource 1 of the program.
HICON MainIcon(int size);
// Registers a window class of this program: its procedure, its main icon, the arrow
// cursor and `background` (null where the window paints nothing).
void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background);
// True for the top-level window of a form (for the message loop's dialog keys).
bool IsFormWindow(HWND hwnd);
// Radio groups: each button again at its design bounds within the box, after the box was
// moved or the window's DPI changed.
void PlaceItemsAgain(NativeControl& group);
// WM_SETTINGCHANGE reached the application window, for the settings of `area`.
void SettingChanged(const wchar_t* area);

// The NativeControl whose window `hwnd` is (not a radio group's button), or null.
NativeControl* ControlOfWindow(HWND hwnd);
// The message loop's keys: a key-down in a control goes to the layer (TakeCommandKey), and
// Escape that none took to its form (TakeWindowKey); true when `message` was taken and is
// not to be dispatched.
bool TakeCommandKey(const MSG& message);
bool TakeWindowKey(const MSG& message);
// The application went to its taskbar button, or came back: each form it hid or showed
// tells the layer (win32_minimised.cpp).
void TellForm(HWND hwnd, bool minimised);
// WM_NOTIFY from a table on the form: the user's selection is posted to the form as
// kTableSelected (lParam: the table), which gives the table's Selected event once the
// list view is done with the key or click, so that the event may replace its rows.
constexpr UINT kTableSelected = WM_APP + 2;
void TableNotified(const NMHDR& header);
void TableSelected(HWND table);
// Tables: each column as wide as its widest cell or its title (after SetTable, and in the
// font of a new DPI).
void FitTableColumns(HWND table);
// The picture controls' window class, registered on first use.
const wchar_t* PictureClass();

}  // namespace win32

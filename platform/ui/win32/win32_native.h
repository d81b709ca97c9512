#pragma once
// What the Win32 backend keeps for a window and for a control. Only the backend looks in
// here.
#include <windows.h>

#include <functional>
#include <vector>

#include "ui/window_system.h"

struct NativeWindow {
  HWND hwnd = nullptr;
  window_system::WindowEvents events;
  HWND focus = nullptr;  // the focused control, given back when the window is active again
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

}  // namespace win32

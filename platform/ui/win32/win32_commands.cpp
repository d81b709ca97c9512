// Commands on a control: its context menu (right click, the Menu key, Shift+F10) lists
// them, and Ctrl with a command's key gives it while the control has the focus. The menu
// replaces the control's own (an edit's Undo/Copy/Paste) through a subclass, which sees
// WM_CONTEXTMENU before the control does.
#include "win32_native.h"  // windows.h, before the other Win32 headers

#include <commctrl.h>

#include "win32_text.h"

namespace {

using window_system::ControlKind;

constexpr UINT_PTR kCommandSubclass = 2;  // the edits' own subclass is 0

bool IsKeyDown(int key) { return GetKeyState(key) < 0; }

// The control with commands that holds `hwnd` (the control itself, or a part of it such as
// a list view's header), within a form.
NativeControl* CommandedControl(HWND hwnd) {
  for (HWND window = hwnd; window && !win32::IsFormWindow(window); window = GetParent(window)) {
    if (!(GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) return nullptr;
    NativeControl* control = win32::ControlOfWindow(window);
    if (control && !control->commands.empty()) return control;
  }
  return nullptr;
}

// A menu opened from the keyboard opens at the caret in an edit, at the focused row in a
// list view, else at the control's top-left corner: where the user's eyes are.
POINT KeyboardMenuPoint(const NativeControl& control) {
  POINT at{0, 0};
  if (control.kind == ControlKind::Edit || control.kind == ControlKind::Memo || control.kind == ControlKind::Text) {
    if (GetFocus() == control.hwnd && GetCaretPos(&at)) {
      TEXTMETRICW metrics{};
      HDC dc = GetDC(control.hwnd);
      const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control.hwnd, WM_GETFONT, 0, 0)));
      GetTextMetricsW(dc, &metrics);
      SelectObject(dc, old);
      ReleaseDC(control.hwnd, dc);
      at.y += metrics.tmHeight;
    }
  } else if (control.kind == ControlKind::Table) {
    const auto row = SendMessageW(control.hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED);
    RECT item{};
    item.left = LVIR_BOUNDS;
    if (row >= 0 && SendMessageW(control.hwnd, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)))
      at = {item.left + 8, item.bottom};
  }
  ClientToScreen(control.hwnd, &at);
  return at;
}

// A right click on a memo puts the caret at the clicked character first, so that a
// command reads the line there. EM_CHARFROMPOS gives 16 bits of the index and of the line:
// the line's start makes the index whole in a longer text.
void PutCaretAt(const NativeControl& memo, POINT screen) {
  POINT client = screen;
  ScreenToClient(memo.hwnd, &client);
  const auto found = static_cast<DWORD>(
      SendMessageW(memo.hwnd, EM_CHARFROMPOS, 0, MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y))));
  const auto lineStart = static_cast<DWORD>(SendMessageW(memo.hwnd, EM_LINEINDEX, HIWORD(found), 0));
  const DWORD index = lineStart + static_cast<WORD>(LOWORD(found) - LOWORD(lineStart));
  SendMessageW(memo.hwnd, EM_SETSEL, index, index);
}

void OpenMenu(NativeControl& control, LPARAM where) {
  POINT at{static_cast<short>(LOWORD(where)), static_cast<short>(HIWORD(where))};
  const bool fromKeyboard = where == -1;
  if (fromKeyboard) {
    at = KeyboardMenuPoint(control);
  } else if (control.kind == ControlKind::Memo) {
    PutCaretAt(control, at);
  }
  if (GetFocus() != control.hwnd) SetFocus(control.hwnd);
  HMENU menu = CreatePopupMenu();
  for (std::size_t i = 0; i < control.commands.size(); ++i) {
    const window_system::Command& command = control.commands[i];
    std::wstring item = win32::Wide(command.caption);
    if (command.key) item += L"\tCtrl+" + std::wstring(1, static_cast<wchar_t>(command.key));
    AppendMenuW(menu, MF_STRING, i + 1, item.c_str());
  }
  const HWND form = GetAncestor(control.hwnd, GA_ROOT);
  // From the keyboard the first item starts highlighted, so that Enter gives it: the menu's
  // own loop takes this Down as the user's.
  if (fromKeyboard) PostMessageW(form, WM_KEYDOWN, VK_DOWN, 0);
  const UINT chosen = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                                                        at.x, at.y, 0, form, nullptr));
  DestroyMenu(menu);
  // The command may replace the commands: the callback is copied before it runs.
  if (chosen >= 1 && chosen <= control.commands.size()) {
    const window_system::Callback callback = control.commands[chosen - 1].chosen;
    callback();
  }
}

LRESULT CALLBACK CommandSubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR) {
  if (message == WM_CONTEXTMENU) {
    if (NativeControl* control = win32::ControlOfWindow(hwnd); control && !control->commands.empty()) {
      OpenMenu(*control, lParam);
      return 0;
    }
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

namespace win32 {

// Ctrl+key gives the command; the Menu key and Shift+F10 open the menu here (their key-up
// too is taken, from which the system would open it once more).
bool TakeCommandKey(const MSG& message) {
  const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  const bool up = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
  if ((!down && !up) || !message.hwnd) return false;
  NativeControl* control = CommandedControl(message.hwnd);
  if (!control) return false;
  const auto key = message.wParam;
  const bool menuKey = key == VK_APPS || (key == VK_F10 && IsKeyDown(VK_SHIFT) && !IsKeyDown(VK_CONTROL));
  if (menuKey) {
    if (down) SendMessageW(control->hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control->hwnd), -1);
    return true;
  }
  if (!down || !IsKeyDown(VK_CONTROL) || IsKeyDown(VK_MENU)) return false;
  for (const window_system::Command& command : control->commands) {
    if (command.key && key == static_cast<WPARAM>(static_cast<unsigned char>(command.key))) {
      const window_system::Callback callback = command.chosen;
      callback();
      return true;
    }
  }
  return false;
}

}  // namespace win32

namespace window_system {

void SetCommands(NativeControl& control, std::vector<Command> commands) {
  control.commands = std::move(commands);
  if (control.commands.empty())
    RemoveWindowSubclass(control.hwnd, CommandSubclassProc, kCommandSubclass);
  else
    SetWindowSubclass(control.hwnd, CommandSubclassProc, kCommandSubclass, 0);
}

// The lines of the text before the caret (the selection's start), not the rows that
// wrapping makes of them: EM_LINEFROMCHAR would count rows.
int CaretLine(const NativeControl& memo) {
  DWORD start = 0, end = 0;
  SendMessageW(memo.hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::wstring text = win32::WindowText(memo.hwnd);
  int line = 0;
  for (std::size_t i = 0; i < start && i < text.size(); ++i)
    if (text[i] == L'\n') ++line;
  return line;
}

}  // namespace window_system

// What the user asks of a control on Win32: the message loop's key-downs and the controls'
// WM_CONTEXTMENU go to the layer in its terms; the menu it hands back is a popup menu here,
// and the edit commands it chooses are the edit control's own messages. Positions cross
// the seam in design pixels (win32_dpi.h).
#include "win32_native.h"  // windows.h, before the other Win32 headers

#include <commctrl.h>

#include "win32_dpi.h"
#include "win32_text.h"

namespace {

using window_system::ControlKind;

constexpr UINT_PTR kMenuSubclass = 2;  // the edits' own subclass is 0

bool IsKeyDown(int key) { return GetKeyState(key) < 0; }

bool ReportsInput(ControlKind kind) {
  return kind == ControlKind::Edit || kind == ControlKind::Memo || kind == ControlKind::Text || kind == ControlKind::Table ||
         kind == ControlKind::Picture;
}

// The control that holds `hwnd` (the control itself, or a part of it such as a list view's
// header), within a form.
NativeControl* ReportingControl(HWND hwnd) {
  for (HWND window = hwnd; window && !win32::IsFormWindow(window); window = GetParent(window)) {
    if (!(GetWindowLongW(window, GWL_STYLE) & WS_CHILD)) return nullptr;
    NativeControl* control = win32::ControlOfWindow(window);
    if (control && ReportsInput(control->kind)) return control;
  }
  return nullptr;
}

// Letter keys' virtual-key codes are the letters the keyboard's layout gives them.
window_system::KeyPress Normalised(WPARAM code) {
  using window_system::Key;
  window_system::KeyPress key;
  if (code >= 'A' && code <= 'Z') {
    key.key = Key::Letter;
    key.letter = static_cast<char>(code);
  } else if (code == VK_ESCAPE) {
    key.key = Key::Escape;
  } else if (code == VK_APPS) {
    key.key = Key::Menu;
  } else if (code == VK_F10) {
    key.key = Key::F10;
  }
  if (IsKeyDown(VK_SHIFT)) key.modifiers |= window_system::kShift;
  if (IsKeyDown(VK_CONTROL)) key.modifiers |= window_system::kCtrl;
  if (IsKeyDown(VK_MENU)) key.modifiers |= window_system::kAlt;
  if (IsKeyDown(VK_LWIN) || IsKeyDown(VK_RWIN)) key.modifiers |= window_system::kMeta;
  return key;
}

int Dpi(const NativeControl& control) { return win32::DpiOf(control.hwnd); }

LRESULT CALLBACK MenuSubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  if (message == WM_CONTEXTMENU) {
    if (NativeControl* control = win32::ControlOfWindow(hwnd); control && control->menuTaken) {
      window_system::MenuRequest request;
      request.fromKeyboard = lParam == -1;
      if (!request.fromKeyboard) {
        POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ScreenToClient(control->hwnd, &at);
        request.at = {win32::Unscaled(at.x, Dpi(*control)), win32::Unscaled(at.y, Dpi(*control))};
      }
      control->events.MenuRequested(request);
      return 0;
    }
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

// UTF-16 offsets into an edit control's text ("\r\n" breaks) as UTF-8 offsets into the
// layer's ("\n"), and back.
int LayerOffset(const std::wstring& text, DWORD offset) {
  return static_cast<int>(win32::Utf8(win32::WithoutCr(text.substr(0, std::min<std::size_t>(offset, text.size())))).size());
}

}  // namespace

namespace win32 {

// The key-down goes to the layer; when it takes it, its key-up is taken too (from the Menu
// key's the system would open the control's own menu).
bool TakeCommandKey(const MSG& message) {
  static WPARAM takenDown = 0;
  const bool down = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  const bool up = message.message == WM_KEYUP || message.message == WM_SYSKEYUP;
  if (up && takenDown != 0 && message.wParam == takenDown) {
    takenDown = 0;
    return true;
  }
  if (!down || !message.hwnd) return false;
  NativeControl* control = ReportingControl(message.hwnd);
  if (!control || !control->events.KeyPressed(Normalised(message.wParam))) return false;
  takenDown = message.wParam;
  return true;
}

// Escape that no control took goes to its form, whose owned window the layer may close
// (before the dialog keys, which would give it to a multi-line edit).
bool TakeWindowKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || message.wParam != VK_ESCAPE || !message.hwnd) return false;
  const HWND root = GetAncestor(message.hwnd, GA_ROOT);
  if (!root || !IsFormWindow(root)) return false;
  const auto* window = reinterpret_cast<const NativeWindow*>(GetWindowLongPtrW(root, GWLP_USERDATA));
  if (!window) return false;
  const window_system::KeyCallback pressed = window->events.KeyPressed;  // the layer may destroy the window
  return pressed(Normalised(message.wParam));
}

}  // namespace win32

namespace window_system {

void TakeContextMenu(NativeControl& control, bool taken) {
  control.menuTaken = taken;
  if (taken)
    SetWindowSubclass(control.hwnd, MenuSubclassProc, kMenuSubclass, 0);
  else
    RemoveWindowSubclass(control.hwnd, MenuSubclassProc, kMenuSubclass);
}

// The menu runs a loop of its own and returns the chosen item's identifier (its index + 1).
void ShowMenu(NativeControl& control, const std::vector<MenuItem>& items, Point at, bool fromKeyboard,
              ChoiceCallback chosen) {
  if (GetFocus() != control.hwnd) SetFocus(control.hwnd);
  HMENU menu = CreatePopupMenu();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].caption.empty()) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    std::wstring text;
    for (const wchar_t c : win32::Wide(items[i].caption)) text += c == L'&' ? std::wstring(L"&&") : std::wstring(1, c);
    if (!items[i].shortcut.empty()) text += L"\t" + win32::Wide(items[i].shortcut);
    AppendMenuW(menu, MF_STRING | (items[i].enabled ? 0 : MF_GRAYED), i + 1, text.c_str());
  }
  POINT screen{win32::Scaled(at.X, Dpi(control)), win32::Scaled(at.Y, Dpi(control))};
  ClientToScreen(control.hwnd, &screen);
  const HWND form = GetAncestor(control.hwnd, GA_ROOT);
  // From the keyboard the first item starts highlighted, so that Enter gives it: the menu's
  // own loop takes this Down as the user's.
  if (fromKeyboard) PostMessageW(form, WM_KEYDOWN, VK_DOWN, 0);
  const UINT choice = static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                                                       screen.x, screen.y, 0, form, nullptr));
  DestroyMenu(menu);
  chosen(static_cast<int>(choice) - 1);
}

TextRange Selection(const NativeControl& control) {
  DWORD start = 0, end = 0;
  SendMessageW(control.hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::wstring text = win32::WindowText(control.hwnd);
  return {LayerOffset(text, start), LayerOffset(text, end)};
}

// EM_CHARFROMPOS gives 16 bits of the index and of the line: the line's start makes the
// index whole in a longer text.
void PutCaretAt(NativeControl& memo, Point at) {
  const int x = win32::Scaled(at.X, Dpi(memo)), y = win32::Scaled(at.Y, Dpi(memo));
  const auto found = static_cast<DWORD>(
      SendMessageW(memo.hwnd, EM_CHARFROMPOS, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y))));
  const auto lineStart = static_cast<DWORD>(SendMessageW(memo.hwnd, EM_LINEINDEX, HIWORD(found), 0));
  const DWORD index = lineStart + static_cast<WORD>(LOWORD(found) - LOWORD(lineStart));
  SendMessageW(memo.hwnd, EM_SETSEL, index, index);
}

Bounds CaretBounds(const NativeControl& control) {
  const int dpi = Dpi(control);
  if (control.kind == ControlKind::Table) {
    const auto row = SendMessageW(control.hwnd, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED);
    RECT item{};
    item.left = LVIR_BOUNDS;
    if (row < 0 || !SendMessageW(control.hwnd, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)))
      return {};
    return {win32::Unscaled(item.left + 8, dpi), win32::Unscaled(item.top, dpi), win32::Unscaled(item.right - item.left, dpi),
            win32::Unscaled(item.bottom - item.top, dpi)};
  }
  POINT at{0, 0};
  if (GetFocus() != control.hwnd || !GetCaretPos(&at)) return {};
  TEXTMETRICW metrics{};
  HDC dc = GetDC(control.hwnd);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control.hwnd, WM_GETFONT, 0, 0)));
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(control.hwnd, dc);
  return {win32::Unscaled(at.x, dpi), win32::Unscaled(at.y, dpi), 1, win32::Unscaled(metrics.tmHeight, dpi)};
}

void EditText(NativeControl& control, EditAction action) {
  switch (action) {
    case EditAction::Undo: SendMessageW(control.hwnd, EM_UNDO, 0, 0); break;
    case EditAction::Cut: SendMessageW(control.hwnd, WM_CUT, 0, 0); break;
    case EditAction::Copy: SendMessageW(control.hwnd, WM_COPY, 0, 0); break;
    case EditAction::Paste: SendMessageW(control.hwnd, WM_PASTE, 0, 0); break;
    case EditAction::SelectAll: SendMessageW(control.hwnd, EM_SETSEL, 0, -1); break;
  }
}

bool CanUndo(const NativeControl& control) {
  return !(GetWindowLongW(control.hwnd, GWL_STYLE) & ES_READONLY) && SendMessageW(control.hwnd, EM_CANUNDO, 0, 0);
}

void CopyToClipboard(const std::string& text) {
  const std::wstring wide = win32::WithCrLf(win32::Wide(text));
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t))) {
    auto* target = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, target);
    GlobalUnlock(memory);
    if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
  }
  CloseClipboard();
}

Capabilities PlatformCapabilities() { return {}; }

}  // namespace window_system

// The contract on Win32 under Wine: the user's input through the system's input queue
// (SendInput), the menu read from the popup menu window, the system's clipboard. The run
// ticks from a timer, which fires in the popup menu's own loop too.
#include <windows.h>

#include <iostream>

#include "contract.h"
#include "synthetic_input.h"
#include "ui/win32/win32_dpi.h"
#include "ui/win32/win32_native.h"
#include "ui/win32/win32_text.h"

namespace {

// Sends the user's keys and clicks through the system's input queue and reads the outcome back
// from live windows: the popup menu, the clipboard, the thread's message boxes and the focus.
// Input and title bar commands are queued, so their effect shows only after messages have been
// pumped, between ticks or in a menu's loop. main starts a timer that reaches the run through a
// global pointer, pumps messages until a tick returns false, then stops the timer and clears the
// pointer before the run is destroyed.
void Click(POINT at, DWORD down, DWORD up) { Send({Mouse(MOUSEEVENTF_MOVE, at), Mouse(down, at), Mouse(up, at)}); }

// The shown popup menu (class #32768) of this thread.
HMENU ShownHMenu() {
  const HWND window = FindWindowW(L"#32768", nullptr);
  if (!window || !IsWindowVisible(window)) return nullptr;
  return reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
}

std::string ItemText(HMENU menu, int position) {
  // If the call fails, the zeroed buffer reads as an empty text; a text of more than 255
  // characters is cut.
  wchar_t text[256] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 256, MF_BYPOSITION);
  std::wstring shown;
  for (const wchar_t* c = text; *c; ++c) {
    // Skips the first of two ampersands, so "A&&B" gives "A&B". Looking at c[1] stays within the
    // text, as the last character is followed by the terminator.
    if (c[0] == L'&' && c[1] == L'&') ++c;
    shown += *c;
  }
  if (shown.find(L'\t') == std::wstring::npos) shown += L'\t';
  return win32::Utf8(shown);
}

class Win32Driver : public ContractDriver {
 public:
  std::string Backend() const override { return "win32"; }

  void Focus(TControl& control) override {
    const HWND hwnd = control.Native().hwnd;
    // Activating a window can move the focus by itself, so SetFocus comes second.
    SetActiveWindow(GetAncestor(hwnd, GA_ROOT));
    SetFocus(hwnd);
  }

  void Press(UserPress press) override {
    WORD key = 0;
    switch (press.key) {
      // The virtual-key codes of A to Z are the capital letters' own character codes, so no table
      // is needed.
      case UserKey::Letter: key = static_cast<WORD>(press.letter); break;
      case UserKey::Escape: key = VK_ESCAPE; break;
      case UserKey::Menu: key = VK_APPS; break;
      case UserKey::F10: key = VK_F10; break;
      case UserKey::Down: key = VK_DOWN; break;
      case UserKey::Up: key = VK_UP; break;
      case UserKey::Enter: key = VK_RETURN; break;
    }
    // Modifiers go down before the key and up after it, in reverse order: Ctrl+Shift+C is six
    // events. One left down would alter the presses that follow.
    std::vector<INPUT> inputs;
    if (press.ctrl) inputs.push_back(Key(VK_CONTROL));
    if (press.shift) inputs.push_back(Key(VK_SHIFT));
    inputs.push_back(Key(key));
    inputs.push_back(Key(key, true));
    if (press.shift) inputs.push_back(Key(VK_SHIFT, true));
    if (press.ctrl) inputs.push_back(Key(VK_CONTROL, true));
    Send(inputs);
  }

  void RightClick(TControl& control, int x, int y) override {
    const HWND hwnd = control.Native().hwnd;
    // Scaled before ClientToScreen, because scaling afterwards would scale the window's position
    // on the screen too.
    POINT at{win32::Scaled(x, win32::DpiOf(hwnd)), win32::Scaled(y, win32::DpiOf(hwnd))};
    ClientToScreen(hwnd, &at);
    Click(at, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
  }

  std::vector<std::string> ShownMenu() override {
    std::vector<std::string> items;
    const HMENU menu = ShownHMenu();
    // A null menu ends the loop at once, so no menu gives an empty list.
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
      MENUITEMINFOW info{};
      info.cbSize = sizeof info;
      info.fMask = MIIM_FTYPE | MIIM_STATE;
      GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
      if (info.fType & MFT_SEPARATOR)
        items.push_back("-");
      else
        items.push_back((info.fState & MFS_GRAYED ? "~" : "") + ItemText(menu, i));
    }
    return items;
  }

  // A click on the item, as a mouse user chooses.
  void Choose(const std::string& caption) override {
    const HMENU menu = ShownHMenu();
    for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
      const std::string text = ItemText(menu, i);
      RECT item{};
      // Only the part before the tab is compared. With a null window GetMenuItemRect finds the
      // popup's window itself and gives screen coordinates, which is what Click takes; an item
      // without a rectangle is passed over.
      if (text.substr(0, text.find('\t')) != caption || !GetMenuItemRect(nullptr, menu, static_cast<UINT>(i), &item)) continue;
      Click({(item.left + item.right) / 2, (item.top + item.bottom) / 2}, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
      return;
    }
  }

  std::string Clipboard() override {
    std::string text;
    // Opening fails while another window holds the clipboard open; the result is then empty, as
    // for a clipboard without text.
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
        // Converted while locked, since the pointer is valid only until the unlock. The clipboard
        // owns the handle, so it is not freed here.
        text = win32::Utf8(win32::WithoutCr(wide));
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
    return text;
  }

  void ClearClipboard() override {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    CloseClipboard();
  }

  // As the close box and the title bar's minimise box ask, through the system menu's
  // commands; the taskbar button's restore.
  void CloseBox(TForm& form) override { PostMessageW(form.Native().hwnd, WM_SYSCOMMAND, SC_CLOSE, 0); }
  bool Minimise(TForm& form) override {
    // Posted, not sent, so the tick returns without waiting for whatever the form does in answer.
    PostMessageW(form.Native().hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    return true;
  }
  void Restore(TForm&) override { PostMessageW(win32::ApplicationWindow(), WM_SYSCOMMAND, SC_RESTORE, 0); }

  // A message box (#32770) of this thread is up.
  bool ErrorBoxShown() override {
    bool shown = false;
    // The callback is a plain function pointer and can capture nothing, so the address of shown
    // travels in the LPARAM.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM found) {
          wchar_t name[16] = {};
          if (IsWindowVisible(hwnd) && GetClassNameW(hwnd, name, 16) && lstrcmpW(name, L"#32770") == 0)
            *reinterpret_cast<bool*>(found) = true;
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&shown));
    return shown;
  }

  // The control whose window holds the focus (a list view's, an edit's own).
  std::string FocusedControl() override {
    // Climbs from the focused window through its parents, so a control's inner window counts as
    // the control. Focus on the form itself matches no control and gives "".
    for (HWND window = GetFocus(); window; window = GetParent(window))
      for (const TForm* form : Forms)
        for (const auto& control : form->Controls())
          if (control->Native().hwnd == window) return control->Name();
    return "";
  }
};

// A timer procedure has no parameter for the caller's own data, so it finds the run here.
ContractRun* running = nullptr;

}  // namespace

int main(int argc, char** argv) {
  Application->Initialize(argc, argv);
  int failures = 0;
  {
    Win32Driver driver;
    ContractRun run(driver);
    running = &run;
    // Without a window the id passed in is ignored and a new one returned, which KillTimer needs.
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) {
      if (running && !running->Tick()) window_system::Quit(0);
    });
    window_system::RunLoop();
    KillTimer(nullptr, timer);
    running = nullptr;
    std::cout << run.Log() << std::flush;
    failures = run.Failures();
  }
  Application->Shutdown();
  return failures == 0 ? 0 : 1;
}

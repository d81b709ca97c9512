// A form's window on Win32: a top-level window owned by the application window, so that
// it has no taskbar button of its own; an owned form (the inspector) is owned by its form
// instead, which keeps it above that form and destroys it with it.
#include "win32_dpi.h"
#include "win32_font.h"
#include "win32_native.h"
#include "win32_text.h"

namespace {

constexpr wchar_t kFormClass[] = L"FloatingPointExplorerForm";
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW;  // not clipping children: a group box leaves its inside to the form
constexpr DWORD kFormExStyle = WS_EX_CONTROLPARENT;

NativeWindow* WindowOf(HWND hwnd) {
  return reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

NativeControl* ControlOf(HWND hwnd) {
  return reinterpret_cast<NativeControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// The layer's callbacks report their own errors: nothing unwinds through user32.
void Notified(HWND child, WORD code) {
  NativeControl* control = ControlOf(child);
  if (!control || control->hwnd != child) return;
  if (code == BN_CLICKED && control->kind == window_system::ControlKind::Button) control->events.Clicked();
  if (code == EN_CHANGE && control->kind == window_system::ControlKind::Memo) control->events.Edited();
}

LRESULT CALLBACK FormWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  NativeWindow* window = WindowOf(hwnd);
  switch (message) {
    case WM_COMMAND:
      if (lParam) Notified(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_NOTIFY:
      win32::TableNotified(*reinterpret_cast<const NMHDR*>(lParam));
      return 0;
    case win32::kTableSelected:
      win32::TableSelected(reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_SIZE:
      if (window && wParam != SIZE_MINIMIZED) window->events.Resized();
      return 0;
    case WM_ACTIVATE:
      // As dialogs do: the focused control is remembered while another window is active.
      if (!window) break;
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(hwnd, focus)) window->focus = focus;
      } else if (!HIWORD(wParam) && window->focus && IsWindow(window->focus)) {
        SetFocus(window->focus);
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      // The application minimises as a whole, through its one taskbar button.
      if ((wParam & 0xFFF0) == SC_MINIMIZE && win32::ApplicationWindow()) {
        ShowWindow(win32::ApplicationWindow(), SW_MINIMIZE);
        return 0;
      }
      break;
    case WM_DPICHANGED:  // moved to a screen of another DPI, or the screen's DPI changed
      if (window) win32::FollowDpiChange(*window, reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_CLOSE:  // the close box, the system menu's Close, the taskbar button's: the layer hides it
      if (window) {
        const window_system::Callback asked = window->events.CloseAsked;
        asked();
      }
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void RegisterFormClass() {
  static const bool registered = [] {
    win32::RegisterWindowClass(kFormClass, FormWindowProc,
                               reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));  // clBtnFace
    return true;
  }();
  (void)registered;
}

window_system::Bounds BoundsOf(const RECT& r) {
  return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

}  // namespace

namespace win32 {

bool IsFormWindow(HWND hwnd) {
  wchar_t name[64] = {};
  return GetClassNameW(hwnd, name, 64) && lstrcmpW(name, kFormClass) == 0;
}

// The application's minimising hid the form, or its restoring showed it again.
void TellForm(HWND hwnd, bool minimised) {
  if (!IsFormWindow(hwnd)) return;
  const NativeWindow* window = WindowOf(hwnd);
  if (!window) return;
  const window_system::Callback told = minimised ? window->events.Minimised : window->events.Restored;
  told();
}

}  // namespace win32

namespace window_system {

void NativeWindowDeleter::operator()(NativeWindow* window) const {
  if (IsWindow(window->hwnd)) {
    SetWindowLongPtrW(window->hwnd, GWLP_USERDATA, 0);
    DestroyWindow(window->hwnd);
  }
  if (win32::MainFormWindow() == window->hwnd) win32::SetMainFormWindow(nullptr);
  delete window;
}

NativeWindowPtr CreateFormWindow(WindowEvents events, NativeWindow* owner) {
  RegisterFormClass();
  NativeWindowPtr window(new NativeWindow{});
  window->events = std::move(events);
  window->owner = owner ? owner->hwnd : nullptr;
  // An owned form (the inspector) has no group box: clipping its controls spares painting
  // the form beneath each of them.
  window->hwnd = CreateWindowExW(kFormExStyle, kFormClass, L"", owner ? kFormStyle | WS_CLIPCHILDREN : kFormStyle, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 owner ? owner->hwnd : win32::ApplicationWindow(), nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  SetWindowLongPtrW(window->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window.get()));
  SendMessageW(window->hwnd, WM_SETFONT,
               reinterpret_cast<WPARAM>(win32::FormFont(win32::DpiOf(window->hwnd))), FALSE);
  if (!owner && !win32::MainFormWindow()) win32::SetMainFormWindow(window->hwnd);
  return window;
}

void SetWindowCaption(NativeWindow& window, const std::string& caption) {
  SetWindowTextW(window.hwnd, win32::Wide(caption).c_str());
}

// Position and client size are the design's, scaled to the window's DPI; the frame is the
// system's at that DPI.
void PlaceWindow(NativeWindow& window, int left, int top, int clientWidth, int clientHeight) {
  const int dpi = win32::DpiOf(window.hwnd);
  RECT frame{0, 0, win32::Scaled(clientWidth, dpi), win32::Scaled(clientHeight, dpi)};
  AdjustWindowRectExForDpi(&frame, kFormStyle, FALSE, kFormExStyle, static_cast<UINT>(dpi));
  SetWindowPos(window.hwnd, nullptr, win32::Scaled(left, dpi), win32::Scaled(top, dpi), frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The frame, the work area and the move are the screen's own pixels, not the design's:
// keeping a window on the screen compares them with each other only.
Bounds WindowFrame(const NativeWindow& window) {
  RECT frame{};
  GetWindowRect(window.hwnd, &frame);
  return BoundsOf(frame);
}

// The work area of the monitor that holds most of the window.
Bounds WorkArea(const NativeWindow& window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window.hwnd, MONITOR_DEFAULTTONEAREST), &monitor);
  return BoundsOf(monitor.rcWork);
}

// A maximised window keeps to its monitor as the system placed it.
void MoveWindow(NativeWindow& window, int left, int top) {
  if (IsZoomed(window.hwnd) || IsIconic(window.hwnd)) return;
  SetWindowPos(window.hwnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int ClientWidth(const NativeWindow& window) {
  RECT client{};
  GetClientRect(window.hwnd, &client);
  return win32::Unscaled(client.right, win32::DpiOf(window.hwnd));
}

int ClientHeight(const NativeWindow& window) {
  RECT client{};
  GetClientRect(window.hwnd, &client);
  return win32::Unscaled(client.bottom, win32::DpiOf(window.hwnd));
}

// Maximised or minimised when the program was started so (a shortcut's "Run" setting);
// an owned form is shown as it was last, or raised and activated when it is up.
void ShowWindow(NativeWindow& window) {
  if (window.owner) {
    ::ShowWindow(window.hwnd, IsIconic(window.hwnd) ? SW_RESTORE : SW_SHOW);
    SetWindowPos(window.hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(window.hwnd);
    return;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  GetStartupInfoW(&startup);
  const WORD requested = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL;
  const bool maximised = requested == SW_SHOWMAXIMIZED;
  const bool minimised = requested == SW_SHOWMINIMIZED || requested == SW_MINIMIZE ||
                         requested == SW_SHOWMINNOACTIVE;
  ::ShowWindow(window.hwnd, maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  if (minimised && win32::ApplicationWindow()) ::ShowWindow(win32::ApplicationWindow(), SW_MINIMIZE);
  SetForegroundWindow(window.hwnd);
}

void RevealWindow(NativeWindow& window) { ::ShowWindow(window.hwnd, SW_SHOWNA); }
void HideWindow(NativeWindow& window) { ::ShowWindow(window.hwnd, SW_HIDE); }

bool IsWindowShown(const NativeWindow& window) { return IsWindowVisible(window.hwnd); }
bool IsWindowActive(const NativeWindow& window) { return GetActiveWindow() == window.hwnd; }

}  // namespace window_system

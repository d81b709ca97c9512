// The application on Win32: the hidden application window and the message loop.
#include "win32_native.h"  // windows.h, before the other Win32 headers

#include <commctrl.h>

#include "win32_minimised.h"
#include "win32_text.h"

namespace {

constexpr wchar_t kApplicationClass[] = L"FloatingPointExplorerApplication";
// Posted to itself when the application window is activated (its taskbar button was
// clicked): the form, or the box above it, takes the activation.
constexpr UINT kActivateForm = WM_APP + 1;

HWND applicationWindow = nullptr;
HWND mainFormWindow = nullptr;
LRESULT CALLBACK ApplicationWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(hwnd)) PostMessageW(hwnd, kActivateForm, 0, 0);
      return 0;
    case kActivateForm:
      if (mainFormWindow && IsWindowVisible(mainFormWindow)) {
        const HWND popup = GetLastActivePopup(mainFormWindow);
        SetActiveWindow(popup && IsWindowEnabled(popup) ? popup : mainFormWindow);
      }
      return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_RESTORE) {
        DefWindowProcW(hwnd, message, wParam, lParam);
        PostMessageW(hwnd, kActivateForm, 0, 0);
        return 0;
      }
      break;
    case WM_SIZE:  // minimised or restored, by its taskbar button or by a form's minimise box
      if (win32::FollowApplicationWindowSize(hwnd, wParam)) PostMessageW(hwnd, kActivateForm, 0, 0);
      return 0;
    case WM_CLOSE:  // Close on the taskbar button closes the main form, which ends the program
      if (mainFormWindow) PostMessageW(mainFormWindow, WM_CLOSE, 0, 0);
      return 0;
    case WM_SETTINGCHANGE:
      win32::SettingChanged(reinterpret_cast<const wchar_t*>(lParam));
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return win32::Utf8(path);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

namespace win32 {

HWND ApplicationWindow() { return applicationWindow; }
HWND MainFormWindow() { return mainFormWindow; }
void SetMainFormWindow(HWND form) { mainFormWindow = form; }

HICON MainIcon(int size) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                       size, size, LR_DEFAULTCOLOR | LR_SHARED));
}

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hIcon = MainIcon(GetSystemMetrics(SM_CXICON));
  windowClass.hIconSm = MainIcon(GetSystemMetrics(SM_CXSMICON));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
}

}  // namespace win32

namespace window_system {

std::string Start(int& argc, char** argv) {
  (void)argc;
  (void)argv;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);

  win32::RegisterWindowClass(kApplicationClass, ApplicationWindowProc, nullptr);

  // Zero size in the middle of the work area: nothing of it is seen but its taskbar button.
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  applicationWindow = CreateWindowExW(0, kApplicationClass, L"",
                                      WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                      (work.left + work.right) / 2, (work.top + work.bottom) / 2, 0,
                                      0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  return ExecutablePath();
}

void PresentApplication(const std::string& title) {
  SetWindowTextW(applicationWindow, win32::Wide(title).c_str());
  SendMessageW(applicationWindow, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(win32::MainIcon(GetSystemMetrics(SM_CXICON))));
  SendMessageW(applicationWindow, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(win32::MainIcon(GetSystemMetrics(SM_CXSMICON))));
  ::ShowWindow(applicationWindow, SW_SHOWNA);
}

int RunLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Before the dialog keys, which would give Escape and Ctrl+letters to a multi-line edit.
    if (win32::TakeCommandKey(message) || win32::TakeWindowKey(message)) continue;
    // Tab, the arrow keys in the radio group, Space and Enter on buttons: as in dialogs.
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root && win32::IsFormWindow(root) && IsDialogMessageW(root, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

void Quit(int exitCode) { PostQuitMessage(exitCode); }

void Stop() {
  if (applicationWindow) DestroyWindow(applicationWindow);
  applicationWindow = nullptr;
  mainFormWindow = nullptr;
}

// A program of the window subsystem: started from a shortcut, it has no console.
bool HasConsole() { return false; }

}  // namespace window_system

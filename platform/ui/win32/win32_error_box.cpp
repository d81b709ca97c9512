// The error report on Win32: the system's message box. Ctrl+C in it copies the whole
// message, where the box itself would copy the shortened text it shows: a message-filter
// hook, on this thread for as long as the box is up, takes the key first.
#include <string>

#include "win32_native.h"
#include "win32_text.h"

namespace {

std::wstring copyText;  // what Ctrl+C puts on the clipboard while the box is up

void PutOnClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    if (void* target = GlobalLock(memory)) {
      CopyMemory(target, text.c_str(), bytes);
      GlobalUnlock(memory);
      if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

bool IsCopyKey(const MSG& message) {
  if (message.message != WM_KEYDOWN || !(GetKeyState(VK_CONTROL) & 0x8000)) return false;
  return message.wParam == 'C' || message.wParam == VK_INSERT;
}

LRESULT CALLBACK CopyWholeMessage(int code, WPARAM wParam, LPARAM lParam) {
  if (code == MSGF_DIALOGBOX) {
    const MSG& message = *reinterpret_cast<const MSG*>(lParam);
    if (IsCopyKey(message)) {
      try {
        PutOnClipboard(GetAncestor(message.hwnd, GA_ROOT), copyText);
      } catch (...) {  // nothing may unwind through the box's loop
      }
      return 1;  // handled: the box does not copy its own text over it
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

namespace window_system {

void ShowErrorBox(const std::string& caption, const std::string& text, const std::string& copy) {
  const HWND active = GetActiveWindow();
  const HWND owner = active ? active : win32::MainFormWindow();
  const std::wstring wideCaption = win32::Wide(caption);
  copyText = win32::WithCrLf(win32::Wide(copy));
  const HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, CopyWholeMessage, nullptr, GetCurrentThreadId());
  // Owned by the active form, which stays disabled meanwhile; the application window too,
  // so that its taskbar button leads to the box.
  const HWND application = win32::ApplicationWindow();
  const bool applicationWasEnabled = application && IsWindowEnabled(application);
  if (applicationWasEnabled) EnableWindow(application, FALSE);
  MessageBoxW(owner, win32::WithCrLf(win32::Wide(text)).c_str(), wideCaption.c_str(),
              MB_OK | MB_ICONSTOP | MB_APPLMODAL | MB_SETFOREGROUND);
  if (applicationWasEnabled) EnableWindow(application, TRUE);
  if (hook) UnhookWindowsHookEx(hook);
  copyText.clear();
}

}  // namespace window_system

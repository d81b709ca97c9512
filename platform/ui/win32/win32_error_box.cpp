// The error report on Win32: the system's message box. Ctrl+C in it copies the whole
// message, where the box itself would copy the shortened text it shows: a message-filter
// hook, on this thread for as long as the box is up, takes the key first.
#include <string>

#include "numeric/fp_setting.h"
#include "win32_native.h"
#include "win32_text.h"

namespace {

std::wstring copyText;  // what Ctrl+C puts on the clipboard while the box is up

// Windows' own message boxes copy this layout, which users paste into their reports.
std::wstring WindowsBoxLayout(const std::wstring& caption, const std::wstring& message) {
  const std::wstring rule = L"---------------------------\r\n";
  return rule + caption + L"\r\n" + rule + win32::WithCrLf(message) + L"\r\n" + rule + L"OK   \r\n" + rule;
}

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

// Right-to-left letters (Hebrew to Syriac and the other scripts up to U+08FF, their
// presentation forms, and those beyond the BMP, by their high surrogates) or a mark that
// makes the following text right-to-left.
bool HasRightToLeft(const std::wstring& text) {
  for (const wchar_t c : text) {
    if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF) ||
        c == 0xD802 || c == 0xD803 || c == 0xD83A || c == 0xD83B || c == 0x200F || c == 0x202B ||
        c == 0x202E || c == 0x2067 || c == 0x061C)
      return true;
  }
  return false;
}

// Text that is left-to-right throughout reads the same with or without the isolate around
// the quote; without it, fonts that have no glyph for the marks (Wine's, older Windows
// ones) draw no boxes in its place.
std::wstring Displayed(std::wstring text) {
  if (HasRightToLeft(text)) return text;
  std::erase_if(text, [](wchar_t c) { return c == 0x2068 || c == 0x2069; });
  return text;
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

void ShowErrorBox(const std::string& caption, const std::string& text, const std::string& message) {
  FloatingPointSettingGuard keepSetting;  // nothing the box loads may change the arithmetic
  const HWND active = GetActiveWindow();
  const HWND owner = active ? active : win32::MainFormWindow();
  const HWND focus = GetFocus();
  const std::wstring wideCaption = win32::Wide(caption);
  copyText = WindowsBoxLayout(wideCaption, win32::Wide(message));
  const HHOOK hook = SetWindowsHookExW(WH_MSGFILTER, CopyWholeMessage, nullptr, GetCurrentThreadId());
  // Owned by the active form, which stays disabled meanwhile; the application window too,
  // so that its taskbar button leads to the box.
  const HWND application = win32::ApplicationWindow();
  const bool applicationWasEnabled = application && IsWindowEnabled(application);
  if (applicationWasEnabled) EnableWindow(application, FALSE);
  MessageBoxW(owner, Displayed(win32::WithCrLf(win32::Wide(text))).c_str(), wideCaption.c_str(),
              MB_OK | MB_ICONSTOP | MB_APPLMODAL | MB_SETFOREGROUND);
  if (applicationWasEnabled) EnableWindow(application, TRUE);
  if (hook) UnhookWindowsHookEx(hook);
  copyText.clear();
  if (owner && IsWindow(owner)) SetActiveWindow(owner);
  if (focus && IsWindow(focus)) SetFocus(focus);
}

}  // namespace window_system

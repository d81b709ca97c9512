/*
 * Tells the user, with a sound and a balloon at the edit, that a paste was refused for its length.
 * The entry point at the end formats both counts by the user's regional settings, builds the text
 * and asks the edit to show it. Only when the edit answers FALSE is a tooltip created here
 * instead. That tooltip's handle is kept as a window property of the edit, where a subclass
 * procedure finds it to take it down.
 */
#include "win32_paste_refusal.h"

#include <commctrl.h>

#include <string>

#include "ui/paste_limit.h"
#include "win32_text.h"

namespace {

constexpr UINT_PTR kBalloonSubclass = 1;
constexpr UINT_PTR kHideTimer = 0x7E11;
constexpr UINT kShownFor = 10000;  // milliseconds, as long as Windows shows an edit's balloon
constexpr wchar_t kBalloonProperty[] = L"RefusedPasteBalloon";

// A count as the regional settings write it ("1,048,576", "1.048.576").
std::wstring Count(std::size_t count) {
  const std::wstring digits = std::to_wstring(count);
  NUMBERFMTW format{};
  wchar_t grouping[10] = {}, decimal[5] = {}, thousand[5] = {};
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SGROUPING, grouping, 10);
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 5);
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STHOUSAND, thousand, 5);
  format.NumDigits = 0;
  // Only the first digit of the grouping string is read: "3;0" gives 3, so 1048576 becomes
  // "1,048,576" with a comma as separator. An empty or non-digit string falls back to 3.
  format.Grouping = grouping[0] >= L'0' && grouping[0] <= L'9' ? static_cast<UINT>(grouping[0] - L'0') : 3;
  format.lpDecimalSep = decimal;
  format.lpThousandSep = thousand;
  wchar_t text[64] = {};
  if (GetNumberFormatEx(LOCALE_NAME_USER_DEFAULT, 0, digits.c_str(), &format, text, 64) > 0) return text;
  return digits;
}

// Where the edit has no balloon of its own (Wine's answers EM_SHOWBALLOONTIP with FALSE), a
// balloon tooltip of the program's, pointing at the edit's bottom middle; it goes as the
// system's does: on the next key, click or loss of focus, or after ten seconds.
LRESULT CALLBACK HideBalloon(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
  const bool done = message == WM_KEYDOWN || message == WM_LBUTTONDOWN || message == WM_KILLFOCUS ||
                    message == WM_NCDESTROY || (message == WM_TIMER && wParam == kHideTimer);
  if (done) {
    // Timer, property and subclass go together, so the next balloon starts afresh. On WM_NCDESTROY
    // this is the last chance to detach from the edit.
    KillTimer(edit, kHideTimer);
    DestroyWindow(static_cast<HWND>(RemovePropW(edit, kBalloonProperty)));
    RemoveWindowSubclass(edit, HideBalloon, kBalloonSubclass);
    // The timer is this code's own, so the edit never sees it; the key, click or focus message
    // that closed the balloon still reaches it below.
    if (message == WM_TIMER) return 0;
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

void ShowOwnBalloon(HWND edit, const std::wstring& title, const std::wstring& text) {
  // A second refusal while a balloon is up replaces it: setting the same subclass and timer ids
  // again below adds no duplicates and restarts the ten seconds.
  if (HANDLE shown = RemovePropW(edit, kBalloonProperty)) DestroyWindow(static_cast<HWND>(shown));
  const HWND balloon = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                       WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | TTS_BALLOON, CW_USEDEFAULT,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, edit, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
  if (!balloon) return;
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
  tool.hwnd = edit;
  tool.uId = reinterpret_cast<UINT_PTR>(edit);
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(balloon, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(balloon, TTM_SETTITLEW, TTI_WARNING, reinterpret_cast<LPARAM>(title.c_str()));
  // A maximum width also lets the tooltip break its text into several lines.
  SendMessageW(balloon, TTM_SETMAXTIPWIDTH, 0, 320);
  RECT r{};
  GetWindowRect(edit, &r);
  // Placed before it is activated, so that it appears at the right spot: an edit from x 100 to 300
  // with its bottom at 50 gives (200, 50).
  SendMessageW(balloon, TTM_TRACKPOSITION, 0, MAKELPARAM((r.left + r.right) / 2, r.bottom));
  SendMessageW(balloon, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  SetPropW(edit, kBalloonProperty, balloon);
  SetWindowSubclass(edit, HideBalloon, kBalloonSubclass, 0);
  SetTimer(edit, kHideTimer, kShownFor, nullptr);
}

}  // namespace

namespace win32 {

void ExplainRefusedPaste(HWND edit, std::size_t length, std::size_t longest) {
  MessageBeep(MB_ICONWARNING);
  const std::wstring title = win32::Wide(paste_limit::kTitle);
  const std::wstring text =
      win32::Wide(paste_limit::RefusalText(win32::Utf8(Count(length)), win32::Utf8(Count(longest))));
  EDITBALLOONTIP balloon{};
  balloon.cbStruct = sizeof balloon;
  balloon.pszTitle = title.c_str();
  balloon.pszText = text.c_str();
  balloon.ttiIcon = TTI_WARNING;
  if (!SendMessageW(edit, EM_SHOWBALLOONTIP, 0, reinterpret_cast<LPARAM>(&balloon)))
    ShowOwnBalloon(edit, title, text);
}

}  // namespace win32

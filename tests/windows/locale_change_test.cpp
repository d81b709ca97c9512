// The regional settings' announcement, WM_SETTINGCHANGE "intl", reaching the window layer
// through the Win32 backend: the separator is kept until it comes, and read afresh after.
// In the test's own process, as Wine keeps the settings a process has read: only a change
// made by the process itself shows in it (on Windows every process sees it).
#include <windows.h>

#include <gtest/gtest.h>

#include "ui/application.h"
#include "ui/decimal_separator.h"

namespace {

// This process's hidden application window, which Windows' broadcasts reach.
HWND ApplicationWindow() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM out) -> BOOL {
        wchar_t name[64] = {};
        GetClassNameW(hwnd, name, 64);
        if (lstrcmpW(name, L"FloatingPointExplorerApplication") != 0) return TRUE;
        *reinterpret_cast<HWND*>(out) = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

void SetSeparator(const wchar_t* separator) { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, separator); }

void Announce(HWND window, const wchar_t* area) {
  SendMessageW(window, WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(area));
}

}  // namespace

TEST(Win32LocaleChange, SeparatorIsReadAgainAfterTheIntlAnnouncement) {
  static int argc = 1;
  static char name[] = "win32_locale_change_test";
  static char* argv[] = {name, nullptr};
  SetSeparator(L".");
  Application->Initialize(argc, argv);
  const HWND application = ApplicationWindow();
  ASSERT_NE(application, nullptr);
  const char32_t atStart = DecimalSeparator();
  SetSeparator(L",");
  const char32_t unannounced = DecimalSeparator();
  Announce(application, L"Environment");  // another area: nothing to read again
  const char32_t otherArea = DecimalSeparator();
  Announce(application, L"intl");
  const char32_t announced = DecimalSeparator();
  SetSeparator(L".");  // the user's settings as they were, whatever the outcome
  Announce(application, L"intl");
  const char32_t restored = DecimalSeparator();
  Application->Shutdown();

  EXPECT_EQ(atStart, U'.');
  EXPECT_EQ(unannounced, U'.') << "kept until the change is announced";
  EXPECT_EQ(otherArea, U'.');
  EXPECT_EQ(announced, U',');
  EXPECT_EQ(restored, U'.');
}

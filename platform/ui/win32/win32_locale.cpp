// The regional settings on Win32: the user's decimal separator, and Windows' announcement
// of a change, WM_SETTINGCHANGE "intl", which the application window receives.
#include "win32_native.h"
#include "win32_text.h"

namespace {
window_system::Callback localeChanged;
}  // namespace

namespace win32 {

void SettingChanged(const wchar_t* area) {
  if (area && lstrcmpiW(area, L"intl") == 0 && localeChanged) localeChanged();
}

}  // namespace win32

namespace window_system {

std::string LocaleDecimalPoint() {
  wchar_t separator[LOCALE_NAME_MAX_LENGTH] = {};
  const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                     LOCALE_NAME_MAX_LENGTH);
  return length > 1 ? win32::Utf8(std::wstring(separator, static_cast<std::size_t>(length - 1))) : "";
}

void WatchLocaleChanges(Callback changed) { localeChanged = std::move(changed); }

}  // namespace window_system

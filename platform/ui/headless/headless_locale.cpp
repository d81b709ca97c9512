// The regional settings without a system: a decimal point the tests set and announce.
#include "headless_access.h"

namespace {
std::string decimalPoint = ".";
window_system::Callback localeChanged;
}  // namespace

namespace headless {
void SetLocaleDecimalPoint(const std::string& point) { decimalPoint = point; }
void AnnounceLocaleChange() { localeChanged(); }
}  // namespace headless

namespace window_system {
std::string LocaleDecimalPoint() { return decimalPoint; }
void WatchLocaleChanges(Callback changed) { localeChanged = std::move(changed); }
}  // namespace window_system

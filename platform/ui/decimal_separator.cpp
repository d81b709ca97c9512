#include "decimal_separator.h"

#include <optional>

#include "text/utf8.h"
#include "window_system.h"

namespace {

// Read when first needed: only a handler reads or shows a number, and in the browser the
// first read loads the number formats, which would hold up the window's first paint.
std::optional<char32_t> separator;

void ForgetLocaleSeparator() { separator.reset(); }

}  // namespace

char32_t DecimalSeparator() {
  if (!separator) separator = SeparatorFromLocaleText(window_system::LocaleDecimalPoint());
  return *separator;
}

char32_t SeparatorFromLocaleText(const std::string& decimalPoint) {
  if (decimalPoint.empty()) return U'.';
  const DecodedUtf8 first = DecodeUtf8(decimalPoint, 0);
  return first.length != 0 && first.length == decimalPoint.size() ? first.character : U'.';
}

void FollowLocaleDecimalSeparator() {
  window_system::WatchLocaleChanges(window_system::Guarded(ForgetLocaleSeparator));
  ForgetLocaleSeparator();
}

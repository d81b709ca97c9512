#include "decimal_separator.h"

#include "numeric/utf8.h"
#include "window_system.h"

namespace {

char32_t separator = U'.';

void ReadLocaleSeparator() { separator = SeparatorFromLocaleText(window_system::LocaleDecimalPoint()); }

}  // namespace

char32_t DecimalSeparator() { return separator; }

char32_t SeparatorFromLocaleText(const std::string& decimalPoint) {
  if (decimalPoint.empty()) return U'.';
  const DecodedUtf8 first = DecodeUtf8(decimalPoint, 0);
  return first.length != 0 && first.length == decimalPoint.size() ? first.character : U'.';
}

void FollowLocaleDecimalSeparator() {
  window_system::WatchLocaleChanges(ReadLocaleSeparator);
  ReadLocaleSeparator();
}

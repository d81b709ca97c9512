// Value text of any 80-bit pattern: the first 10 bytes are the value as it lies in
// memory (significand, then sign and exponent), an eleventh byte, if any, chooses the
// separator. Patterns the unit does not support (unnormals, pseudo-denormals and the
// like) are included: value text must survive them too. The others must show the exact
// model's text.
#include <cstdint>
#include <cstring>
#include <string>

#include "numeric/value_text.h"
#include "text_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 10) return 0;
  exact::Pattern pattern;
  std::memcpy(&pattern.significand, data, 8);
  std::memcpy(&pattern.signExponent, data + 8, 2);
  const Extended value = ExtendedOf(pattern);
  const char32_t separator = SeparatorFromByte(size > 10 ? data[10] : 0);

  const std::string text = ValueText(value, separator);
  CheckShape(value, text, separator);
  CheckMatchesModel(pattern, text, separator);
  CheckReadsBack(value, text, separator);
  return 0;
}

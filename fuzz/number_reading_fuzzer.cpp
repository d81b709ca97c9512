// Number reading on any bytes: the first byte chooses the separator, the rest is the
// text. Every text is read whole as a value or refused, stopping within the text; nothing
// else may happen. An accepted value is finite, and its value text reads back; value and
// refusal are those of the exact model, which reads in the same rounded steps.
#include <cstdint>
#include <string>

#include "numeric/fp_setting.h"
#include "numeric/number_reading.h"
#include "numeric/value_text.h"
#include "text_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char32_t separator = SeparatorFromByte(data[0]);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  const NumberReading reading = ReadNumber(text, separator);
  if (reading.status != ReadingStatus::kRead) {
    if (reading.stop > text.size()) Fail("refused past the text's end", text, separator);
    if (!FloatingPointSettingInForce()) Fail("a refusal left the setting changed", text, separator);
    CheckReadingMatchesModel(text, separator, nullptr);
    return 0;
  }
  if (reading.stop != text.size()) Fail("read, but not whole", text, separator);
  const Extended value = reading.value;
  if (!FloatingPointSettingInForce()) Fail("number reading left the setting changed", text, separator);
  if (IsNaN(value) || IsInfinite(value)) Fail("accepted as a value that is not finite", text, separator);
  CheckReadingMatchesModel(text, separator, &value);

  const std::string shown = ValueText(value, separator);
  CheckShape(value, shown, separator);
  CheckReadsBack(value, shown, separator);
  return 0;
}

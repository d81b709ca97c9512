#pragma once
// What both fuzz targets check of a value text; each failed check prints the case and
// aborts, which libFuzzer records as a finding.
#include <string>
#include <string_view>

#include "extended_bits.h"
#include "numeric/extended.h"

// The separators the fuzzers use, chosen by one input byte: the two that locales give
// most often and one that takes two bytes in UTF-8 (the Arabic decimal separator).
char32_t SeparatorFromByte(unsigned char byte);

// Stops the run with `what` and the case in readable form.
[[noreturn]] void Fail(std::string_view what, std::string_view text, char32_t separator);

// `text`, the value text of `value`, is exactly "INF", "-INF" or "NAN" as the value is
// infinite or not a number; otherwise it has at most 23 characters, all digits, '-',
// 'E' or the separator.
void CheckShape(Extended value, const std::string& text, char32_t separator);

// A finite value text read back with number reading is accepted and shows the same text.
// The one exception is a value in the lowest binade of normal numbers whose text, rounded
// to 15 digits, lies below the smallest normal number: read back, it is subnormal and
// shows "0".
void CheckReadsBack(Extended value, const std::string& text, char32_t separator);

// The value text of a pattern the unit supports is the exact model's, digit for digit.
void CheckMatchesModel(const exact::Pattern& pattern, const std::string& text, char32_t separator);

// A text read is the value the exact model reads, or refused where the model refuses it.
// The model takes a GMP step a digit, so only texts of up to 64 bytes are compared: the
// longer ones are the sweeps' part, and the fuzzer keeps its pace on them.
void CheckReadingMatchesModel(const std::string& text, char32_t separator, const Extended* value);

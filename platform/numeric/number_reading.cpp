#include "number_reading.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "fp_exceptions.h"
#include "power_of_ten.h"
#include "value_text.h"

namespace {

// An exponent is read only while below this; a digit after it makes the text invalid.
constexpr int kExponentLimit = 500;
// Beyond +-5120 the scaling's result no longer depends on the scale, so clamping a
// scale built from millions of fraction digits keeps it within int and changes nothing.
constexpr std::int64_t kScaleClamp = 5120;

// The text read from the left, one piece at a time.
class Reader {
 public:
  Reader(std::string_view text, std::string_view separator)
      : pos_(text.data()), end_(text.data() + text.size()), separator_(separator) {}

  bool AtEnd() const { return pos_ == end_; }
  bool Take(char c) {
    if (AtEnd() || *pos_ != c) return false;
    ++pos_;
    return true;
  }
  bool TakeSeparator() {
    const std::size_t length = separator_.size();
    if (static_cast<std::size_t>(end_ - pos_) < length || std::memcmp(pos_, separator_.data(), length) != 0) {
      return false;
    }
    pos_ += length;
    return true;
  }
  int TakeDigit() {  // the digit's value, or -1 when no digit is next
    if (AtEnd()) return -1;
    const unsigned digit = static_cast<unsigned char>(*pos_) - unsigned{'0'};
    if (digit > 9) return -1;
    ++pos_;
    return static_cast<int>(digit);
  }
  void SkipBlanks() {
    while (Take(' ')) {}
  }

 private:
  const char* pos_;
  const char* end_;
  std::string_view separator_;
};

[[noreturn]] void Refuse(std::string_view text) {
  throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

}  // namespace

Extended ReadNumber(std::string_view text, char32_t separator) {
  // The usual one-byte separator is compared without building its UTF-8 text.
  const char asciiSeparator = static_cast<char>(separator);
  const std::string wideSeparator = separator < 0x80 ? std::string() : Utf8(separator);
  Reader in(text, separator < 0x80 ? std::string_view(&asciiSeparator, 1) : std::string_view(wideSeparator));

  in.SkipBlanks();
  const bool negative = in.Take('-');
  if (!negative) in.Take('+');

  // Every digit goes into one accumulator, each step rounded to 64 bits. While it holds
  // an integer below 2^64 those steps are exact, so an integer accumulator gives the
  // same value faster until the next step could pass 2^64.
  constexpr std::uint64_t kIntegerLimit = (UINT64_MAX - 9) / 10;
  std::uint64_t whole = 0;
  Extended accumulator = 0;
  bool exact = true;
  bool sawDigitOrSeparator = false;
  std::int64_t fractionDigits = 0;
  auto accumulate = [&](int digit) {
    if (exact && whole <= kIntegerLimit) {
      whole = whole * 10 + static_cast<unsigned>(digit);
      return;
    }
    if (exact) {
      accumulator = static_cast<Extended>(whole);
      exact = false;
    }
    accumulator = accumulator * 10 + digit;
  };

  for (int digit; (digit = in.TakeDigit()) >= 0; sawDigitOrSeparator = true) accumulate(digit);
  if (in.TakeSeparator()) {
    sawDigitOrSeparator = true;
    for (int digit; (digit = in.TakeDigit()) >= 0; ++fractionDigits) accumulate(digit);
  }
  if (!sawDigitOrSeparator) Refuse(text);

  int exponent = 0;
  if (in.Take('E') || in.Take('e')) {
    const bool negativeExponent = in.Take('-');
    if (!negativeExponent) in.Take('+');
    int digit;
    while (exponent < kExponentLimit && (digit = in.TakeDigit()) >= 0) exponent = exponent * 10 + digit;
    if (negativeExponent) exponent = -exponent;
  }
  in.SkipBlanks();
  if (!in.AtEnd()) Refuse(text);

  if (exact) accumulator = static_cast<Extended>(whole);
  if (IsInfinite(accumulator)) Refuse(text);  // the digits alone overflowed extended
  const std::int64_t scale = std::clamp<std::int64_t>(exponent - fractionDigits, -kScaleClamp, kScaleClamp);
  Extended value = ScaleByPowerOfTen(accumulator, static_cast<int>(scale));
  if (IsInfinite(value) || IsNaN(value)) Refuse(text);  // overflowed extended
  return negative ? -value : value;
}

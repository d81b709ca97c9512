#include "number_reading.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "fp_exceptions.h"
#include "power_of_ten.h"
#include "utf8.h"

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
    if (AtEnd() || *pos_ != separator_[0]) return false;  // the usual answer, found at once
    if (length > 1 && (static_cast<std::size_t>(end_ - pos_) < length ||
                       std::memcmp(pos_ + 1, separator_.data() + 1, length - 1) != 0)) {
      return false;
    }
    pos_ += length;
    return true;
  }
  // When the next 8 characters are all digits, takes them and sets `value` to the number
  // they write. Each byte b is a digit when neither b + 0x46 nor b - 0x30 has its top bit
  // set; a carry or borrow between bytes arises only from a byte that fails the test
  // itself. The digits are then combined in pairs, fours and the eight in three steps.
  bool HasEight() const { return end_ - pos_ >= 8; }
  bool TakeEightDigits(std::uint32_t& value) {
    if (!HasEight()) return false;
    std::uint64_t bytes;
    std::memcpy(&bytes, pos_, 8);  // little-endian: the first digit in the lowest byte
    if ((((bytes + 0x46464646'46464646u) | (bytes - 0x30303030'30303030u)) & 0x80808080'80808080u) != 0) {
      return false;
    }
    bytes -= 0x30303030'30303030u;
    bytes = bytes * 10 + (bytes >> 8);  // each even byte: two digits, 0 to 99
    constexpr std::uint64_t kPairs = 0x000000FF'000000FFu;
    bytes = ((bytes & kPairs) * (100 + (1'000'000ull << 32)) + ((bytes >> 16) & kPairs) * (1 + (10'000ull << 32))) >> 32;
    value = static_cast<std::uint32_t>(bytes);
    pos_ += 8;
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

// Number reading with the separator as UTF-8 text.
Extended Read(std::string_view text, std::string_view separator) {
  Reader in(text, separator);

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

  // Below 10^11 the integer takes 8 more digits at once as exactly as one by one: it
  // stays below 10^18, under the limit, before each of them.
  constexpr std::uint64_t kEightDigitLimit = 100'000'000'000;
  auto accumulateDigits = [&] {  // returns how many digits it took
    std::int64_t count = 0;
    for (std::uint32_t eight; in.HasEight() && exact && whole < kEightDigitLimit && in.TakeEightDigits(eight);
         count += 8) {
      whole = whole * 100'000'000 + eight;
    }
    for (int digit; (digit = in.TakeDigit()) >= 0; ++count) accumulate(digit);
    return count;
  };

  if (accumulateDigits() > 0) sawDigitOrSeparator = true;
  if (in.TakeSeparator()) {
    sawDigitOrSeparator = true;
    fractionDigits = accumulateDigits();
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

  if (exact) {
    accumulator = static_cast<Extended>(whole);
  } else if (IsInfinite(accumulator)) {
    Refuse(text);  // the digits alone overflowed extended
  }
  const std::int64_t scale = std::clamp<std::int64_t>(exponent - fractionDigits, -kScaleClamp, kScaleClamp);
  const Extended value = scale == 0 ? accumulator : ScaleByPowerOfTen(accumulator, static_cast<int>(scale));
  // Overflowed extended: an infinity, or a NaN (which fails every comparison).
  if (!(Abs(value) <= std::numeric_limits<Extended>::max())) Refuse(text);
  return negative ? -value : value;
}

}  // namespace

Extended ReadNumber(std::string_view text, char32_t separator) {
  // The usual one-byte separator is used as it is; only a wider one is built as UTF-8.
  const char ascii = static_cast<char>(separator);
  const std::string wide = separator < 0x80 ? std::string() : Utf8(separator);
  return Read(text, separator < 0x80 ? std::string_view(&ascii, 1) : std::string_view(wide));
}

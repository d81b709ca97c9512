#include "number_reading.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>

#include "power_of_ten.h"
#include "text/utf8.h"

namespace {

// An exponent is read only while below this; a digit after it puts the text out of range.
constexpr int kExponentLimit = 500;
// Beyond +-5120 the scaling's result no longer depends on the scale, so clamping a
// scale built from millions of fraction digits keeps it within int and changes nothing.
constexpr std::int64_t kScaleClamp = 5120;
// Up to this many digits the accumulator's steps never leave the integers below 2^64,
// where they are exact.
constexpr std::size_t kExactDigits = 19;

// The text read from the left, one piece at a time.
class Reader {
 public:
  explicit Reader(std::string_view text) : start_(text.data()), pos_(start_), end_(start_ + text.size()) {}

  bool AtEnd() const { return pos_ == end_; }
  std::size_t Read() const { return static_cast<std::size_t>(pos_ - start_); }
  bool Take(char c) {
    if (AtEnd() || *pos_ != c) return false;
    ++pos_;
    return true;
  }
  void SkipBlanks() {
    while (Take(' ')) {}
  }
  bool TakeSeparator(char32_t separator) {
    if (separator < 0x80) return Take(static_cast<char>(separator));
    const Utf8Character bytes = EncodeUtf8(separator);
    if (end_ - pos_ < bytes.length || std::memcmp(pos_, bytes.bytes, static_cast<std::size_t>(bytes.length)) != 0) {
      return false;
    }
    pos_ += bytes.length;
    return true;
  }
  bool PeeksDigit() const { return !AtEnd() && static_cast<unsigned char>(*pos_) - unsigned{'0'} <= 9; }
  int TakeDigit() {  // the digit's value, or -1 when no digit is next
    if (AtEnd()) return -1;
    const unsigned digit = static_cast<unsigned char>(*pos_) - unsigned{'0'};
    if (digit > 9) return -1;
    ++pos_;
    return static_cast<int>(digit);
  }
  // Takes the digits next and returns them; `number` becomes number * 10^count plus the
  // number they write, modulo 2^64.
  std::string_view TakeDigits(std::uint64_t& number) {
    const char* const start = pos_;
    for (std::uint32_t eight; TakeEightDigits(eight);) number = number * 100'000'000 + eight;
    for (int digit; (digit = TakeDigit()) >= 0;) number = number * 10 + static_cast<unsigned>(digit);
    return {start, static_cast<std::size_t>(pos_ - start)};
  }

 private:
  // When the next 8 characters are all digits, takes them and sets `value` to the number
  // they write. Each byte b is a digit when neither b + 0x46 nor b - 0x30 has its top bit
  // set; a carry or borrow between bytes arises only from a byte that fails the test
  // itself. The digits are then combined in pairs, fours and the eight in three steps.
  bool TakeEightDigits(std::uint32_t& value) {
    if (end_ - pos_ < 8) return false;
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

  const char* start_;
  const char* pos_;
  const char* end_;
};

NumberReading Refused(const Reader& in, ReadingStatus why) { return {0, in.Read(), why}; }

// Every digit goes into one accumulator, each step rounded to 64 bits. While it holds an
// integer below 2^64 those steps are exact, so an integer stands in for it until the next
// step could pass 2^64; the rounded steps take the digits after that.
class DigitAccumulator {
 public:
  void Add(std::string_view digits) {
    for (const char c : digits) {
      const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
      if (exact_ && whole_ <= kIntegerLimit) {
        whole_ = whole_ * 10 + digit;
        continue;
      }
      if (exact_) {
        rounded_ = static_cast<Extended>(whole_);
        exact_ = false;
      }
      rounded_ = rounded_ * 10 + static_cast<int>(digit);
    }
  }
  Extended Value() const { return exact_ ? static_cast<Extended>(whole_) : rounded_; }

 private:
  static constexpr std::uint64_t kIntegerLimit = (UINT64_MAX - 9) / 10;
  bool exact_ = true;
  std::uint64_t whole_ = 0;
  Extended rounded_ = 0;
};

// The accumulator after the digits of a text of more than 19 digits. Out of line: the
// usual text never needs it.
[[gnu::noinline]] Extended AccumulateManyDigits(std::string_view whole, std::string_view fraction) {
  DigitAccumulator accumulator;
  accumulator.Add(whole);
  accumulator.Add(fraction);
  return accumulator.Value();
}

}  // namespace

NumberReading ReadNumber(std::string_view text, char32_t separator) {
  Reader in(text);
  in.SkipBlanks();
  const bool negative = in.Take('-');
  if (!negative) in.Take('+');

  // The digits' integer, while there are at most 19 of them.
  std::uint64_t digits = 0;
  const std::string_view whole = in.TakeDigits(digits);
  const bool sawSeparator = in.TakeSeparator(separator);
  const std::string_view fraction = sawSeparator ? in.TakeDigits(digits) : std::string_view();
  if (whole.empty() && !sawSeparator) return Refused(in, ReadingStatus::kNotANumber);

  int exponent = 0;
  if (in.Take('E') || in.Take('e')) {
    const bool negativeExponent = in.Take('-');
    if (!negativeExponent) in.Take('+');
    int digit;
    while (exponent < kExponentLimit && (digit = in.TakeDigit()) >= 0) exponent = exponent * 10 + digit;
    if (exponent >= kExponentLimit && in.PeeksDigit()) return Refused(in, ReadingStatus::kOutOfRange);
    if (negativeExponent) exponent = -exponent;
  }
  in.SkipBlanks();
  if (!in.AtEnd()) return Refused(in, ReadingStatus::kNotANumber);

  Extended accumulator;
  if (whole.size() + fraction.size() <= kExactDigits) {
    accumulator = static_cast<Extended>(digits);
  } else {
    accumulator = AccumulateManyDigits(whole, fraction);
    if (IsInfinite(accumulator)) return Refused(in, ReadingStatus::kOutOfRange);  // the digits alone
  }
  const std::int64_t scale = std::clamp<std::int64_t>(exponent - static_cast<std::int64_t>(fraction.size()),
                                                      -kScaleClamp, kScaleClamp);
  const Extended value = scale == 0 ? accumulator : ScaleByPowerOfTen(accumulator, static_cast<int>(scale));
  // Overflowed extended: an infinity, or a NaN (which fails every comparison).
  if (!(Abs(value) <= std::numeric_limits<Extended>::max())) return Refused(in, ReadingStatus::kOutOfRange);
  return {negative ? -value : value, in.Read(), ReadingStatus::kRead};
}

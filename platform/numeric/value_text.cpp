#include "value_text.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "power_of_ten.h"
#include "text/utf8.h"

namespace {

constexpr std::uint64_t kTenTo18 = 1'000'000'000'000'000'000;
constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000;
constexpr Extended kTwoTo63 = MakeExtended(1, 63);
constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;
constexpr std::uint64_t kTenTo14 = 100'000'000'000'000;

// floor(e2 * log10(2)) + 1 with log10(2) ~ 19728 / 65536 (0.3010254, just below it);
// e2 * 19728 stays within int for every extended exponent (|e2| <= 16446), and >> floors.
int DecimalExponentEstimate(int binaryExponent) { return ((binaryExponent * 19728) >> 16) + 1; }

// rint(s) as an integer, for 0 <= s < 2^63, in one instruction: the unit's integer store
// rounds under the current setting, to nearest with ties to even, just as rint does,
// where the C++ conversion would switch the unit to truncation and back.
#ifdef EXPLORERS_EXTENDED_IN_SOFTWARE
std::uint64_t RoundedInteger(Extended s) { return static_cast<std::uint64_t>(RoundToInteger(s)); }
#else
std::uint64_t RoundedInteger(Extended s) {
  std::int64_t value;
  asm("fistpll %0" : "=m"(value) : "t"(s) : "st");
  return static_cast<std::uint64_t>(value);
}
#endif

struct Digits {
  // text[0] is a '0' left by the conversion, text[1..15] the digits, then '0's: room for
  // the fixed-size copies of TextWriter.
  char text[32];
  int count;     // 1 to 15, no trailing zeros
  int exponent;  // the value is 0.d1 d2 d3 ... times 10^exponent
  const char* digits() const { return text + 1; }
};

// The 8 decimal digits of n < 10^8, leading zeros included, into out[0..7]. All eight are
// formed at once in the lanes of one 64-bit word: n splits into two 4-digit halves, each
// into two 2-digit parts, each into two digits, no lane overflowing into the next.
// x * 10486 >> 20 equals x / 100 for x < 10^4 (10486 / 2^20 exceeds 1/100 by less than
// 2.3E-7, too little to reach the next integer), and x * 103 >> 10 equals x / 10 for
// x < 100 (the excess is under 0.06).
void WriteEightDigits(char* out, std::uint32_t n) {
  const std::uint64_t halves = (n / 10000) | (static_cast<std::uint64_t>(n % 10000) << 32);
  const std::uint64_t hundreds = ((halves * 10486) >> 20) & 0x0000007F'0000007Fu;
  const std::uint64_t pairs = ((halves - 100 * hundreds) << 16) + hundreds;
  std::uint64_t tens = ((pairs * 103) >> 10) & 0x000F000F'000F000Fu;
  tens += (pairs - 10 * tens) << 8;
  tens |= 0x30303030'30303030u;  // '0' in every byte; little-endian puts the first digit first
  std::memcpy(out, &tens, 8);
}

// The 15 digits of n < 10^15 into out[1..15], after a '0' in out[0].
void WriteFifteenDigits(char* out, std::uint64_t n) {
  WriteEightDigits(out, static_cast<std::uint32_t>(n / 100'000'000));
  WriteEightDigits(out + 8, static_cast<std::uint32_t>(n % 100'000'000));
}

// The number of digits in text[1..15] up to the last that is not '0' (text[1] is not).
// Read as two little-endian words, the digits that are '0' become zero bytes after the
// exclusive or, and the last other digit is the highest non-zero byte.
int SignificantLength(const char* text) {
  constexpr std::uint64_t kZeros = 0x30303030'30303030u;
  std::uint64_t first, last;
  std::memcpy(&first, text, 8);
  std::memcpy(&last, text + 8, 8);
  if (const std::uint64_t rest = last ^ kZeros; rest != 0) return 8 + (63 - std::countl_zero(rest)) / 8;
  return (63 - std::countl_zero(first ^ kZeros)) / 8;
}

// |value| * 10^n. Out of line on purpose: inlined, g++ copies |value| into integer
// registers to keep it for a second scaling, and that read of a fresh 10-byte store
// stalls every value text (about a tenth of its time).
[[gnu::noinline]] Extended ScaledMagnitude(const Extended& value, int n) {
  return ScaleByPowerOfTen(Abs(value), n);
}

// The 15 significant digits of value != 0: |value| scaled to an 18-digit integer, then
// rounded half up at the 16th digit. The scaling has already rounded once, so a tie at
// the 16th digit always goes up.
Digits SignificantDigits(const Extended& value, int binaryExponent) {
  int exponent = DecimalExponentEstimate(binaryExponent);
  const Extended scaled = ScaledMagnitude(value, 18 - exponent);
  // Rounded, a scaled value of 2^63 or more is far above 10^18.
  std::uint64_t eighteen = scaled < kTwoTo63 ? RoundedInteger(scaled) : UINT64_MAX;
  if (eighteen >= kTenTo18) {
    eighteen = RoundedInteger(RoundToInteger(scaled) / 10);
    ++exponent;
  } else if (eighteen < kTenTo17) {  // the estimate was one too high (only below 2^-680)
    --exponent;
    eighteen = RoundedInteger(ScaledMagnitude(value, 18 - exponent));
  }

  if (eighteen >= kTenTo18) {  // rounding reached 10^18: 1 followed by zeros
    eighteen = kTenTo17;
    ++exponent;
  }
  // Half up at the 16th digit: d15 >= 5 exactly when the last three digits reach 500.
  std::uint64_t fifteen = (eighteen + 500) / 1000;
  if (fifteen == kTenTo15) {  // carry out of the first digit
    fifteen = kTenTo14;
    ++exponent;
  }

  Digits digits;
  std::memset(digits.text, '0', sizeof digits.text);
  digits.exponent = exponent;
  WriteFifteenDigits(digits.text, fifteen);
  digits.count = SignificantLength(digits.text);
  return digits;
}

// Writes a text of at most 23 characters into a buffer of 64 bytes with copies of fixed
// size, each as long as the longest piece of its kind, after which the end moves on by
// the length wanted: fixed sizes compile to a few moves where variable ones would call
// memcpy, and the buffer has room for the excess. The writer holds no bytes itself, so
// that its end can stay in a register while the bytes are written.
class TextWriter {
 public:
  explicit TextWriter(char* buffer) : start_(buffer), end_(buffer) {}

  void Put(char c) { *end_++ = c; }
  template <std::size_t kLongest>
  void Put(const char* from, int count) {
    std::memcpy(end_, from, kLongest);
    end_ += count;
  }
  void PutZeros(int count) { Put<16>("0000000000000000", count); }
  // n from 0 to 9999 (every decimal exponent of extended), without leading zeros.
  void PutDecimal(unsigned n) {
    const unsigned high = n / 100, low = n % 100;
    // 8 bytes, so that the 4-byte copy from the first digit kept stays within them.
    const char digits[8] = {static_cast<char>('0' + high / 10), static_cast<char>('0' + high % 10),
                            static_cast<char>('0' + low / 10), static_cast<char>('0' + low % 10)};
    const int leadingZeros = n >= 1000 ? 0 : n >= 100 ? 1 : n >= 10 ? 2 : 3;
    Put<4>(digits + leadingZeros, 4 - leadingZeros);
  }
  std::string_view Text() const { return {start_, static_cast<std::size_t>(end_ - start_)}; }

 private:
  const char* start_;
  char* end_;
};

}  // namespace

std::string ValueText(Extended value, char32_t separator) {
  ValueTextBuffer buffer;
  return std::string(WriteValueText(value, separator, buffer));
}

std::string_view WriteValueText(Extended value, char32_t separator, ValueTextBuffer& buffer) {
  TextWriter text(buffer.data());
  if (IsNaN(value)) {
    text.Put<4>("NAN", 3);
    return text.Text();
  }
  std::uint16_t signAndExponent;  // the last 2 of the value's 10 bytes on x86; SoftExtended keeps them there too
  std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
  const bool negative = (signAndExponent & 0x8000) != 0;
  const int biasedExponent = signAndExponent & 0x7FFF;
  if (biasedExponent == 0x7FFF) {  // not a NaN, so infinite
    text.Put<4>(negative ? "-INF" : "INF", negative ? 4 : 3);
    return text.Text();
  }
  if (biasedExponent == 0) {  // zero of either sign and every subnormal
    text.Put('0');
    return text.Text();
  }

  const Digits d = SignificantDigits(value, biasedExponent - 16383);
  const Utf8Character sep = EncodeUtf8(separator);
  auto putSeparator = [&] { text.Put<4>(sep.bytes, sep.length); };
  auto putDigits = [&](int from, int to) { text.Put<16>(d.digits() + from, to - from); };

  if (negative) text.Put('-');
  if (d.exponent >= -3 && d.exponent <= 15) {  // fixed: 10^-4 <= |v| < 10^15
    if (d.exponent <= 0) {
      text.Put('0');
      putSeparator();
      text.PutZeros(-d.exponent);
      putDigits(0, d.count);
    } else if (d.count <= d.exponent) {
      putDigits(0, d.count);
      text.PutZeros(d.exponent - d.count);
    } else {
      putDigits(0, d.exponent);
      putSeparator();
      putDigits(d.exponent, d.count);
    }
  } else {  // scientific
    text.Put(d.digits()[0]);
    if (d.count > 1) {
      putSeparator();
      putDigits(1, d.count);
    }
    text.Put('E');
    const int shownExponent = d.exponent - 1;
    if (shownExponent < 0) text.Put('-');
    text.PutDecimal(static_cast<unsigned>(shownExponent < 0 ? -shownExponent : shownExponent));
  }
  return text.Text();
}

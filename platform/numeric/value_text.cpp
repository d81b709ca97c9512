#include "value_text.h"

#include <cstdint>

#include "power_of_ten.h"

namespace {

// Exact integers: 10^17 = 2^17 * 5^17 and 5^18 < 2^42, so both fit the significand.
constexpr Extended kTenTo17 = 100'000'000'000'000'000u;
constexpr Extended kTenTo18 = 1'000'000'000'000'000'000u;
constexpr std::uint64_t kTenTo15 = 1'000'000'000'000'000;
constexpr std::uint64_t kTenTo14 = 100'000'000'000'000;
constexpr int kShownDigits = 15;

// floor(e2 * log10(2)) + 1 with log10(2) ~ 19728 / 65536 (0.3010254, just below it);
// e2 * 19728 stays within int for every extended exponent (|e2| <= 16446), and >> floors.
int DecimalExponentEstimate(int binaryExponent) { return ((binaryExponent * 19728) >> 16) + 1; }

struct Digits {
  char text[kShownDigits];
  int count;     // 1 to 15, no trailing zeros
  int exponent;  // the value is 0.d0 d1 d2 ... times 10^exponent
};

// The 15 significant digits of |value| > 0: scaled to an 18-digit integer, then rounded
// half up at the 16th digit. The scaling has already rounded once, so a tie at the 16th
// digit always goes up.
Digits SignificantDigits(Extended magnitude, int binaryExponent) {
  int exponent = DecimalExponentEstimate(binaryExponent);
  Extended scaled = RoundToInteger(ScaleByPowerOfTen(magnitude, 18 - exponent));
  if (scaled >= kTenTo18) {
    scaled = scaled / 10;
    ++exponent;
  } else if (scaled < kTenTo17) {  // the estimate was one too high (only below 2^-680)
    --exponent;
    scaled = ScaleByPowerOfTen(magnitude, 18 - exponent);
  }
  scaled = RoundToInteger(scaled);

  std::uint64_t eighteen = static_cast<std::uint64_t>(scaled);
  if (eighteen >= 1'000'000'000'000'000'000u) {  // rounding reached 10^18: 1 followed by zeros
    eighteen = 100'000'000'000'000'000u;
    ++exponent;
  }
  std::uint64_t fifteen = eighteen / 1000;
  if ((eighteen / 100) % 10 >= 5) ++fifteen;
  if (fifteen == kTenTo15) {  // carry out of the first digit
    fifteen = kTenTo14;
    ++exponent;
  }

  Digits digits{};
  digits.exponent = exponent;
  for (int i = kShownDigits - 1; i >= 0; --i, fifteen /= 10) digits.text[i] = static_cast<char>('0' + fifteen % 10);
  digits.count = kShownDigits;
  while (digits.text[digits.count - 1] == '0') --digits.count;
  return digits;
}

}  // namespace

std::string Utf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string ValueText(Extended value, char32_t separator) {
  if (IsNaN(value)) return "NAN";
  if (IsInfinite(value)) return IsNegative(value) ? "-INF" : "INF";
  const ExtendedParts parts = Decompose(value);
  if (parts.biasedExponent == 0) return "0";  // zero of either sign and every subnormal

  const Digits d = SignificantDigits(Abs(value), parts.biasedExponent - 16383);
  const std::string sep = separator < 0x80 ? std::string(1, static_cast<char>(separator)) : Utf8(separator);
  std::string text;
  text.reserve(24);
  if (parts.negative) text += '-';
  const std::string_view digits(d.text, static_cast<std::size_t>(d.count));

  if (d.exponent >= -3 && d.exponent <= 15) {  // fixed: 10^-4 <= |v| < 10^15
    if (d.exponent <= 0) {
      text += '0';
      text += sep;
      text.append(static_cast<std::size_t>(-d.exponent), '0');
      text += digits;
    } else if (d.count <= d.exponent) {
      text += digits;
      text.append(static_cast<std::size_t>(d.exponent - d.count), '0');
    } else {
      text += digits.substr(0, static_cast<std::size_t>(d.exponent));
      text += sep;
      text += digits.substr(static_cast<std::size_t>(d.exponent));
    }
  } else {  // scientific
    text += digits[0];
    if (d.count > 1) {
      text += sep;
      text += digits.substr(1);
    }
    text += 'E';
    text += std::to_string(d.exponent - 1);
  }
  return text;
}

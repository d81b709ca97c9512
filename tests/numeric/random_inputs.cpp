/*
 * Builds extended values as raw sign, exponent and significand fields, and decimal texts from
 * random digits whose exact value is returned beside the text. The mix is weighted towards awkward
 * inputs such as long bit runs, subnormals and varied spellings of one value. All draws come from
 * the caller's engine, so adding or removing a draw changes the inputs that follow for the same
 * seed.
 */
#include "random_inputs.h"

#include <algorithm>

namespace {

constexpr std::uint64_t kIntegerBit = 0x8000000000000000u;

int Uniform(Random& rng, int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); }
bool OneIn(Random& rng, int n) { return Uniform(rng, 1, n) == 1; }

std::uint64_t RandomSignificand(Random& rng) {
  switch (Uniform(rng, 0, 3)) {
    case 0: {  // few significant bits: short binary, often short decimal values
      const int bits = Uniform(rng, 1, 20);
      // The two shifts keep the top bits of the draw and the last one moves them below the integer
      // bit: with bits = 3, only bits 62 to 60 are random and the rest are zero.
      return kIntegerBit | ((rng() >> (64 - bits)) << (64 - bits) >> 1);
    }
    case 1: {  // random high part, then a long run of ones or zeros
      const int run = Uniform(rng, 8, 50);
      const std::uint64_t low = (std::uint64_t{1} << run) - 1;
      return kIntegerBit | (rng() & ~low) | (OneIn(rng, 2) ? low : 0);
    }
    default:
      return kIntegerBit | rng();
  }
}

std::string Blanks(Random& rng) { return std::string(OneIn(rng, 3) ? Uniform(rng, 1, 3) : 0, ' '); }

}  // namespace

exact::Pattern RandomNormal(Random& rng, int lowBiased, int highBiased) {
  exact::Pattern p;
  p.signExponent = static_cast<std::uint16_t>(Uniform(rng, lowBiased, highBiased) | (OneIn(rng, 2) ? 0x8000 : 0));
  p.significand = RandomSignificand(rng);
  return p;
}

exact::Pattern RandomPattern(Random& rng) {
  const int kind = Uniform(rng, 0, 255);
  // Of 256 equally likely kinds, 248 are normal, 2 zero, 3 subnormal, 1 infinity and 2 NaN.
  if (kind >= 8) return RandomNormal(rng, 1, 0x7FFE);
  exact::Pattern p;
  p.signExponent = OneIn(rng, 2) ? 0x8000 : 0;
  if (kind < 2) return p;                                           // zero
  if (kind < 5) { p.significand = rng() >> 1; return p; }           // subnormal
  p.signExponent |= 0x7FFF;
  // The final 1 keeps the fraction of a NaN nonzero, without which it could be infinity; the shift
  // by two leaves the quiet bit, bit 62, clear.
  p.significand = kind == 5 ? kIntegerBit : kIntegerBit | (rng() >> 2) | 1;  // infinity or NaN
  return p;
}

exact::Number NearestToDecimalTie(Random& rng, int digits, long decimalExponent) {
  mpz_class d = Uniform(rng, 1, 9);
  // The first digit and the final 5 are added outside the loop, so `digits` must be at least 2:
  // for 3, a 4 becomes 47 and then 475.
  for (int i = 2; i < digits; ++i) d = d * 10 + Uniform(rng, 0, 9);
  d = d * 10 + 5;
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(decimalExponent)));
  const mpq_class value = decimalExponent >= 0 ? mpq_class(d * power) : mpq_class(d, power);
  return exact::Round(value);
}

DecimalText RandomDecimalText(Random& rng, int significantDigits, long netScale, const std::string& separator) {
  DecimalText out{"", 0, netScale, OneIn(rng, 2)};
  // A nonzero first digit keeps the digit count exact and stops mpz_class, which takes the base
  // from the prefix, from reading the string as octal.
  std::string digits(1, static_cast<char>('1' + Uniform(rng, 0, 8)));
  for (int i = 1; i < significantDigits; ++i) digits += static_cast<char>('0' + Uniform(rng, 0, 9));
  out.digits = mpz_class(digits);

  // Split into integer and fraction digits: netScale = exponent - fractionDigits.
  constexpr long kReadable = 4999;
  // A small netScale needs enough fraction digits to keep the exponent at -4999 or above: for
  // -5100, low is 101 and the exponent can be -4999.
  const long low = std::max(0L, -kReadable - netScale);
  const long high = std::max(low, std::min<long>(significantDigits + 25, kReadable - netScale));
  const long fraction = std::uniform_int_distribution<long>(low, high)(rng);
  const long exponent = netScale + fraction;
  // For the digits 123, a fraction of 2 leaves 1 and gives "1.23"; a fraction of 5 leaves -2,
  // which becomes two zeros after the separator, as in "0.00123".
  const long integerCount = static_cast<long>(digits.size()) - fraction;

  std::string number = std::string(OneIn(rng, 4) ? Uniform(rng, 1, 3) : 0, '0');
  if (integerCount > 0) {
    number += digits.substr(0, static_cast<std::size_t>(integerCount)) + separator + digits.substr(static_cast<std::size_t>(integerCount));
    if (fraction == 0 && OneIn(rng, 2)) number.resize(number.size() - separator.size());  // "12" as well as "12."
  } else {
    if (!OneIn(rng, 3)) number += "0";  // "0.05" and ".05"
    number += separator + std::string(static_cast<std::size_t>(-integerCount), '0') + digits;
  }

  out.text = Blanks(rng) + (out.negative ? "-" : (OneIn(rng, 4) ? "+" : "")) + number;
  if (exponent != 0 || OneIn(rng, 4)) {
    out.text += OneIn(rng, 2) ? "E" : "e";
    out.text += exponent < 0 ? "-" : (OneIn(rng, 3) ? "+" : "");
    out.text += std::string(OneIn(rng, 5) ? Uniform(rng, 1, 2) : 0, '0') + std::to_string(std::labs(exponent));
  }
  out.text += Blanks(rng);
  return out;
}

std::string RandomNearNumberText(Random& rng, const std::string& separator) {
  std::string text = RandomDecimalText(rng, Uniform(rng, 1, 22), Uniform(rng, -40, 40), separator).text;
  static const std::string kAlphabet = " +-.,eE0123456789\tx";
  const int edits = Uniform(rng, 1, 2);
  // Erasing the character of a one-character text empties it, and a second edit would then have no
  // position to draw.
  for (int i = 0; i < edits && !text.empty(); ++i) {
    // Positions count bytes, so an edit can split a two-byte separator. It can also leave a valid
    // number, so the result is not certain to be refused.
    const std::size_t at = static_cast<std::size_t>(Uniform(rng, 0, static_cast<int>(text.size()) - 1));
    const char c = kAlphabet[static_cast<std::size_t>(Uniform(rng, 0, static_cast<int>(kAlphabet.size()) - 1))];
    switch (Uniform(rng, 0, 2)) {
      case 0: text.insert(at, 1, c); break;
      case 1: text.erase(at, 1); break;
      default: text[at] = c;
    }
  }
  return text;
}

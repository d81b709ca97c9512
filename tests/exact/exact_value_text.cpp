/*
 * Turns a Number into decimal text of at most 15 significant digits. ValueText scales the
 * magnitude to an 18-digit integer S and a decimal exponent E, the value being about 0.S * 10^E.
 * TextOfEighteenDigits then rounds to 15 digits and chooses plain or E notation.
 */
#include <stdexcept>

#include "exact_conversions.h"

namespace exact {
namespace {

// C++ division truncates toward zero, which would put the estimate for negative exponents one too
// high: -19728 / 65536 gives 0, the floor is -1.
long FloorDivide(long a, long b) {  // b > 0
  const long q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

mpz_class IntegerValue(const Number& integer) {
  mpz_class value = integer.m;
  mpz_mul_2exp(value.get_mpz_t(), value.get_mpz_t(), static_cast<mp_bitcnt_t>(integer.e));
  return value;
}

mpz_class PowerOfTen(unsigned long p) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, p);
  return power;
}

// Adds one at the last digit of a decimal digit string; true when it carried out.
bool IncrementDigits(std::string& digits) {
  for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
    if (*d != '9') {
      ++*d;
      return false;
    }
    *d = '0';
  }
  return true;
}

}  // namespace

std::string ValueText(const Number& v, const std::string& separator) {
  if (v.kind == Number::Kind::NaN) return "NAN";
  if (v.kind == Number::Kind::Infinite) return v.negative ? "-INF" : "INF";
  if (v.m == 0 || BinaryExponent(v) < kExtendedFormat.minNormalExponent) return "0";

  Number magnitude = v;
  magnitude.negative = false;
  // 19728 / 65536 is just below log10(2), so E can be one off and is corrected below. For 10 the
  // estimate is 1, S reaches 10^18, and E becomes 2.
  long E = FloorDivide(BinaryExponent(v) * 19728, 65536) + 1;
  Number S = RoundToInteger(ScaleByPowerOfTen(magnitude, 18 - E));
  if (IntegerValue(S) >= PowerOfTen(18)) {
    S = Quotient(S, Integer(10));
    ++E;
  } else if (IntegerValue(S) < PowerOfTen(17)) {
    --E;
    // Scaled again from the magnitude, since the rounded S has already lost the digit now needed.
    S = ScaleByPowerOfTen(magnitude, 18 - E);
  }
  return TextOfEighteenDigits(v.negative, IntegerValue(RoundToInteger(S)).get_str(), E, separator);
}

std::string TextOfEighteenDigits(bool negative, const std::string& eighteen, long E, const std::string& separator) {
  if (eighteen.size() != 18) throw std::logic_error("value text: no 18 digits but " + eighteen);

  std::string digits = eighteen.substr(0, 15);
  // The 16th digit alone decides, a half going up. Only fifteen nines carry out, leaving zeros to
  // be replaced by a single 1.
  if (eighteen[15] >= '5' && IncrementDigits(digits)) {
    digits = "1";
    ++E;
  }
  digits.erase(digits.find_last_not_of('0') + 1);

  std::string text = negative ? "-" : "";
  const long count = static_cast<long>(digits.size());
  if (E >= -3 && E <= 15) {
    if (E <= 0) {
      text += "0" + separator + std::string(static_cast<std::size_t>(-E), '0') + digits;
    } else if (count <= E) {
      text += digits + std::string(static_cast<std::size_t>(E - count), '0');
    } else {
      text += digits.substr(0, static_cast<std::size_t>(E)) + separator + digits.substr(static_cast<std::size_t>(E));
    }
  } else {
    text += digits.substr(0, 1);
    if (count > 1) text += separator + digits.substr(1);
    // One digit stands before the separator, hence E - 1: digits 1 with E = 16 give 1E15.
    text += "E" + std::to_string(E - 1);
  }
  return text;
}

}  // namespace exact

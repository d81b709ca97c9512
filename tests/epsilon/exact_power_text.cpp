/*
 * Works out decimal text for 2^-k in integers, so no floating-point error reaches the digits. The
 * digits and a decimal exponent travel together: a rounding that carries raises the exponent,
 * which finally picks the notation. k must not be negative, as it becomes an unsigned power.
 */
#include "exact_power_text.h"

#include <gmpxx.h>

namespace {

mpz_class PowerOfTen(unsigned long n) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, n);
  return power;
}

// `value` to `digits` digits, ties to even; `exponent` goes up by one when it carries out.
mpz_class RoundTiesToEven(const mpz_class& value, std::size_t length, std::size_t digits,
                          long& exponent) {
  if (length <= digits) return value * PowerOfTen(digits - length);
  const mpz_class unit = PowerOfTen(length - digits);
  mpz_class kept = value / unit;
  const mpz_class twiceRest = 2 * (value % unit);
  if (twiceRest > unit || (twiceRest == unit && mpz_odd_p(kept.get_mpz_t()))) ++kept;
  // Rounding up all nines gives one digit too many; dropping the final zero restores the length.
  if (kept == PowerOfTen(digits)) {
    kept /= 10;
    ++exponent;
  }
  return kept;
}

}  // namespace

std::string ExactPowerOfTwoText(int k, const std::string& separator) {
  mpz_class fives;
  mpz_ui_pow_ui(fives.get_mpz_t(), 5, k);
  const std::string exactDigits = fives.get_str();
  // For k = 4, 5^4 = 625 has three digits, so the exponent is 3 - 4 = -1: 0.625 x 10^-1, printed
  // as 0.0625.
  long exponent = static_cast<long>(exactDigits.size()) - k;  // 2^-k = 0.d0d1... x 10^exponent

  const mpz_class eighteen = RoundTiesToEven(fives, exactDigits.size(), 18, exponent);
  mpz_class fifteen = eighteen / 1000;
  if ((eighteen / 100) % 10 >= 5) ++fifteen;  // half up on the 16th digit
  if (fifteen == PowerOfTen(15)) {
    fifteen /= 10;
    ++exponent;
  }
  std::string digits = fifteen.get_str();
  digits.erase(digits.find_last_not_of('0') + 1);

  if (exponent <= 0 && exponent >= -3)
    return "0" + separator + std::string(-exponent, '0') + digits;
  if (exponent >= 1 && exponent <= 15) {
    if (digits.size() <= static_cast<std::size_t>(exponent))
      return digits + std::string(exponent - digits.size(), '0');
    return digits.substr(0, exponent) + separator + digits.substr(exponent);
  }
  std::string text = digits.substr(0, 1);
  if (digits.size() > 1) text += separator + digits.substr(1);
  return text + "E" + std::to_string(exponent - 1);
}

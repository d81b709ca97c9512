#include "exact_power_text.h"

#include "exact_conversions.h"

namespace {

// A digit string of any length to exactly 18 digits, ties to even; `exponent` goes up by
// one when rounding carries out.
std::string EighteenDigits(const std::string& digits, long& exponent) {
  if (digits.size() <= 18) return digits + std::string(18 - digits.size(), '0');
  mpz_class kept(digits.substr(0, 18));
  const std::string rest = digits.substr(18);
  // The rest has no trailing zeros, so it is exactly half only when it is a lone 5.
  const bool aboveHalf = rest[0] > '5' || (rest[0] == '5' && rest.size() > 1);
  if (aboveHalf || (rest == "5" && mpz_odd_p(kept.get_mpz_t()))) ++kept;
  std::string text = kept.get_str();
  if (text.size() > 18) {
    text.pop_back();
    ++exponent;
  }
  return text;
}

}  // namespace

std::string ExactPowerOfTwoText(int k, const std::string& separator) {
  exact::Decimal decimal = exact::ExactDecimal(exact::PowerOfTwo(-k));
  const std::string eighteen = EighteenDigits(decimal.digits, decimal.exponent);
  return exact::TextOfEighteenDigits(false, eighteen, decimal.exponent, separator);
}

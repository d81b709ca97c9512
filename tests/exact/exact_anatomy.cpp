/*
 * Writes GMP rationals as decimal text, reads such text back, and tells how a rounding to a binary
 * format went, all in exact arithmetic. Both writers reduce a value to a digit string and a
 * decimal exponent E, then share Layout, which picks the notation. One takes the digits of a
 * binary fraction from ExactDecimal; the other finds E itself and truncates.
 */
#include "exact_anatomy.h"

#include <stdexcept>

namespace exact {
namespace {

// n must not be negative, as the cast would make it a huge exponent; TimesTenToThe divides
// instead.
mpz_class TenToThe(long n) {
  mpz_class p;
  mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(n));
  return p;
}

mpq_class TimesTenToThe(const mpq_class& v, long n) {
  return n >= 0 ? mpq_class(v * TenToThe(n)) : mpq_class(v / TenToThe(-n));
}

// digits is d1 d2 ... without trailing zeros; the value is 0.d1 d2 ... * 10^E.
std::string Layout(bool negative, const std::string& digits, long E, const std::string& separator) {
  std::string text = negative ? "-" : "";
  const long n = static_cast<long>(digits.size());
  // E = -3 with digits 1220703125 gives 0.0001220703125; E = -4 with 6103515625 gives
  // 6.103515625E-5.
  if (E >= -3 && E <= 15) {
    if (E <= 0) return text + "0" + separator + std::string(static_cast<std::size_t>(-E), '0') + digits;
    if (n <= E) return text + digits + std::string(static_cast<std::size_t>(E - n), '0');
    return text + digits.substr(0, static_cast<std::size_t>(E)) + separator + digits.substr(static_cast<std::size_t>(E));
  }
  text += digits.substr(0, 1);
  if (n > 1) text += separator + digits.substr(1);
  return text + "E" + std::to_string(E - 1);
}

}  // namespace

std::string AllDigitsText(const mpq_class& binary, const std::string& separator) {
  if (binary == 0) return "0";
  const mpz_class den = binary.get_den();
  // 2^k has k + 1 bits, so 3/8 gives k = 3 and then m = 3, e = -3.
  const long k = static_cast<long>(mpz_sizeinbase(den.get_mpz_t(), 2)) - 1;
  if (den != mpz_class(1) << k) throw std::invalid_argument("AllDigitsText of a rational that is not binary");
  Number x;
  x.negative = binary < 0;
  x.m = abs(binary.get_num());
  x.e = -k;
  const Decimal d = ExactDecimal(x);
  return Layout(x.negative, d.digits, d.exponent, separator);
}

LeadingText LeadingDigitsText(const mpq_class& value, const std::string& separator, int digits) {
  if (value == 0) return {"0", false};
  const mpq_class a = abs(value);
  // Only an estimate, since mpz_sizeinbase may be one too high in base 10; the two loops settle E
  // so that 10^(E-1) <= a < 10^E.
  long E = static_cast<long>(mpz_sizeinbase(a.get_num_mpz_t(), 10)) -
           static_cast<long>(mpz_sizeinbase(a.get_den_mpz_t(), 10));
  while (TimesTenToThe(a, -E) >= 1) ++E;
  while (TimesTenToThe(a, 1 - E) < 1) --E;
  // With E settled, the whole part has exactly `digits` digits, the first of them nonzero.
  const mpq_class scaled = TimesTenToThe(a, digits - E);
  const mpz_class whole = scaled.get_num() / scaled.get_den();
  std::string text = whole.get_str();
  text.erase(text.find_last_not_of('0') + 1);
  return {Layout(value < 0, text, E, separator), mpq_class(whole) != scaled};
}

mpq_class DecimalValue(const std::string& text) {
  const std::size_t e = text.find_first_of("Ee");
  const std::string mantissa = text.substr(0, e);
  const long exponent = e == std::string::npos ? 0 : std::stol(text.substr(e + 1));
  const bool negative = !mantissa.empty() && mantissa[0] == '-';
  std::string digits;
  long fraction = 0;
  bool point = false;
  for (const char c : mantissa) {
    if (c == '.') point = true;
    if (c >= '0' && c <= '9') {
      digits += c;
      // 1.25E-3 collects 125 with fraction 2, hence 125 * 10^(-3-2).
      fraction += point;
    }
  }
  const mpq_class v = TimesTenToThe(mpq_class(mpz_class(digits, 10)), exponent - fraction);
  return negative ? mpq_class(-v) : v;
}

RoundingModel RoundWithDirection(const mpq_class& exact, const Format& format) {
  RoundingModel model;
  const Number rounded = Round(exact, format);
  if (!rounded.IsFinite()) {
    model.overflow = true;
    model.direction = exact > 0 ? 1 : -1;
    return model;
  }
  model.value = ToRational(rounded);
  model.direction = cmp(model.value, exact) > 0 ? 1 : cmp(model.value, exact) < 0 ? -1 : 0;
  // Halfway: the point as far on the other side is a value of the format as well.
  if (model.direction != 0) {
    // In 24 bits 2^24 + 1 rounds to 2^24, and its mirror point 2^24 + 2 is representable: a tie.
    // The mirror may overflow, and ToRational throws on that, hence the finite test first.
    const mpq_class other = 2 * exact - model.value;
    const Number otherRounded = Round(other, format);
    model.tie = otherRounded.IsFinite() && ToRational(otherRounded) == other;
  }
  return model;
}

}  // namespace exact

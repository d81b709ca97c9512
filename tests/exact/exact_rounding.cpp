/*
 * Computes through Number and converts with ToRational at the end, screening non-finite results
 * first: a rounding overflow becomes an empty optional, a non-finite input an exception.
 */
#include "exact_rounding.h"

#include <stdexcept>

namespace exact {

std::optional<mpq_class> RoundToFormat(const mpq_class& value, const Format& format) {
  const Number rounded = Round(value, format);
  if (!rounded.IsFinite()) return std::nullopt;
  return ToRational(rounded);
}

mpq_class ExactValue(Extended value) {
  const Number x = Exact(value);
  if (!x.IsFinite()) throw std::invalid_argument("ExactValue of a non-finite value");
  return ToRational(x);
}

mpq_class TwoToThe(long exponent) { return ToRational(PowerOfTwo(exponent)); }

}  // namespace exact

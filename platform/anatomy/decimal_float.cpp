#include "decimal_float.h"

#include "exact_binary.h"

Decimal50 DecimalFloatOf(Extended finite) { return Decimal50(ExactDecimalText(BinaryValueOf(finite), U'.')); }

std::string DecimalFloatText(const Decimal50& value, int digits, char32_t separator) {
  if (value == 0) return "0";
  // "-d.ddd...e+XX": the digits and the exponent as value text's layout wants them.
  const std::string scientific = value.str(digits - 1, std::ios_base::scientific);  // digits after the point
  const std::size_t e = scientific.find('e');
  std::string mantissa;
  for (std::size_t k = 0; k < e; ++k) {
    if (scientific[k] >= '0' && scientific[k] <= '9') mantissa += scientific[k];
  }
  mantissa.erase(mantissa.find_last_not_of('0') + 1);
  return LayoutDecimal(value < 0, {mantissa, std::stol(scientific.substr(e + 1)) + 1}, separator);
}

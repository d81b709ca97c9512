/*
 * Scans a decimal text once from left to right into a digit string, a count of fraction digits and
 * an exponent, then computes the value with the model's rounded operations. Syntax is settled
 * before any arithmetic starts.
 */
#include "exact_conversions.h"

namespace exact {
namespace {

constexpr long kExponentLimit = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<Number> ReadNumber(const std::string& text, const std::string& separator) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  std::string digits;
  long fractionDigits = 0;
  bool sawNumber = false;
  for (; i < n && IsDigit(text[i]); ++i) digits += text[i], sawNumber = true;
  if (text.compare(i, separator.size(), separator) == 0) {
    i += separator.size();
    // A lone separator counts as a number without digits, so the accumulator stays zero.
    sawNumber = true;
    for (; i < n && IsDigit(text[i]); ++i) digits += text[i], ++fractionDigits;
  }
  if (!sawNumber) return std::nullopt;

  long exponent = 0;
  if (i < n && (text[i] == 'E' || text[i] == 'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    // Stops once the exponent reaches 500, so it never exceeds 4999; digits left over fail the end
    // test, as in 1E5000.
    for (; exponent < kExponentLimit && i < n && IsDigit(text[i]); ++i) exponent = exponent * 10 + (text[i] - '0');
    if (negativeExponent) exponent = -exponent;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return std::nullopt;

  const Number ten = Integer(10);
  Number accumulator;
  for (char d : digits) {
    // Each step rounds, so a long digit string may end up different from one rounding of the
    // whole. An infinity must stop here, because Sum would take its m of 0 for zero.
    accumulator = Product(accumulator, ten);
    if (!accumulator.IsFinite()) return std::nullopt;  // overflow
    accumulator = Sum(accumulator, Integer(d - '0'));
    if (!accumulator.IsFinite()) return std::nullopt;
  }
  // 12.34E5 arrives as 1234 with 5 - 2 = 3.
  Number value = ScaleByPowerOfTen(accumulator, exponent - fractionDigits);
  if (!value.IsFinite()) return std::nullopt;
  value.negative = negative;
  return value;
}

}  // namespace exact

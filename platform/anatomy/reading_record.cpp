/*
 * Follows a typed number along two paths and compares them. ReadNumber gives the extended value
 * and decides whether the text is a number at all; ParseTyped then takes the same text apart into
 * digits and a power of ten, from which an exact rational is built. The directions and the
 * nearest-value test come from comparing rationals, so no further rounding blurs them. Both the
 * value read and the typed value are finally rounded to the stored format.
 */
#include "reading_record.h"

#include "format_rounding.h"
#include "numeric/number_reading.h"
#include "text/utf8.h"

namespace {

// The typed number as digits and a power of ten, for a text number reading accepted:
// blanks, a sign, digits, the separator and digits, an exponent, blanks.
struct TypedDecimal {
  // Kept apart from the digits so that a typed -0 keeps its sign, which a rational would lose.
  bool negative = false;
  std::string digits;  // whole and fraction digits together
  long scale = 0;      // the value is digits * 10^scale
};

// Does no checking of its own, so it must run only on text ReadNumber accepted. "-1.50E3" gives
// negative, digits "150" and scale -2 + 3 = 1, that is -150 * 10^1.
TypedDecimal ParseTyped(std::string_view text, char32_t separator) {
  TypedDecimal typed;
  const std::string point = Utf8(separator);
  std::size_t k = text.find_first_not_of(' ');
  const auto digitAt = [&](std::size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  if (k < text.size() && (text[k] == '-' || text[k] == '+')) typed.negative = text[k++] == '-';
  for (; digitAt(k); ++k) typed.digits += text[k];
  // The separator may take several bytes in UTF-8, so it is matched and skipped as a string.
  if (text.substr(k, point.size()) == point) {
    for (k += point.size(); digitAt(k); ++k) {
      typed.digits += text[k];
      --typed.scale;
    }
  }
  if (k < text.size() && (text[k] == 'E' || text[k] == 'e')) {
    ++k;
    const bool negativeExponent = k < text.size() && text[k] == '-';
    if (k < text.size() && (text[k] == '-' || text[k] == '+')) ++k;
    long exponent = 0;
    for (; digitAt(k); ++k) exponent = exponent * 10 + (text[k] - '0');
    typed.scale += negativeExponent ? -exponent : exponent;
  }
  return typed;
}

}  // namespace

std::optional<ReadingRecord> RecordReading(std::string_view text, char32_t separator, NumberFormat store) {
  const NumberReading reading = ReadNumber(text, separator);
  if (reading.status != ReadingStatus::kRead) return std::nullopt;
  const Extended read = reading.value;
  const TypedDecimal typed = ParseTyped(text, separator);
  ReadingRecord record;

  DecimalDigits digits;
  if (const std::size_t first = typed.digits.find_first_not_of('0'); first != std::string::npos) {
    digits.digits = typed.digits.substr(first);
    // The exponent must be taken before the trailing zeros go, as it counts them. "0.0250" has
    // digits "00250" and scale -4: "250" gives 3 - 4 = -1, and the digits then shrink to "25", for
    // 0.25 * 10^-1.
    digits.exponent = static_cast<long>(digits.digits.size()) + typed.scale;
    digits.digits.erase(digits.digits.find_last_not_of('0') + 1);
  }
  record.typed = LayoutDecimal(typed.negative, digits, separator);

  // Without leading zeros: cpp_int reads "0..." as octal.
  Rational exact(BigInt(digits.digits.empty() ? "0" : typed.digits.substr(typed.digits.find_first_not_of('0'))));
  const BigInt power = boost::multiprecision::pow(BigInt(10), static_cast<unsigned>(std::abs(typed.scale)));
  // A negative scale divides by the whole power, which keeps the fraction exact.
  exact = typed.scale >= 0 ? Rational(exact * power) : Rational(exact / power);
  if (typed.negative) exact = -exact;

  const Rational readValue = RationalOf(BinaryValueOf(read));
  record.read.format = NumberFormat::kExtended;
  record.read.value = read;
  record.read.exact = ExactDecimalText(BinaryValueOf(read), separator);
  // The comparison is signed: for a negative number, up means towards zero.
  record.read.direction = readValue == exact ? RoundingDirection::kExact
                          : readValue > exact ? RoundingDirection::kUp
                                              : RoundingDirection::kDown;
  const FormatRounding nearest = RoundToFormat(exact, NumberFormat::kExtended, typed.negative);
  record.readIsNearest = !nearest.overflow && RationalOf(nearest.value) == readValue;

  // The two steps have different references: stored is judged against the value read, once against
  // the typed value.
  record.stored = StepOf(RoundToFormat(readValue, store, IsNegative(read)), store, separator);
  record.once = StepOf(RoundToFormat(exact, store, typed.negative), store, separator);
  record.doubleRoundingDiffers = record.stored.exact != record.once.exact;
  return record;
}

/*
 * Turns a number's anatomy into the finished texts an inspector shows. InspectNumber asks
 * AnatomyOf for the digits, encoding and neighbours, then adds a digit count to long values and
 * splits the encoding into its bit fields. The notices build an inspection without a number or
 * explain one that is already filled, and the direction texts put a rounding step into words.
 */
#include "inspection.h"

#include <cctype>

#include "anatomy/number_anatomy.h"
#include "anatomy/rounding_step.h"

namespace {

// Longer than this, a value's digits no longer fit a glance: say how many there are.
constexpr std::size_t kLongValueDigits = 40;

// Skips leading zeros, the point and the exponent, but counts trailing zeros: "0.0120E5" has 3.
// Zero, "INF" and "NAN" give 0.
std::size_t SignificantDigits(std::string_view text) {
  const std::size_t e = text.find('E');
  std::size_t count = 0;
  bool leading = true;
  for (const char c : text.substr(0, e)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) continue;
    if (leading && c == '0') continue;
    leading = false;
    ++count;
  }
  return count;
}

// Exactly 40 digits leave the text alone; 41 add the second line.
std::string WithLength(std::string exact) {
  const std::size_t digits = SignificantDigits(exact);
  if (digits > kLongValueDigits) exact += "\n(" + std::to_string(digits) + " significant digits)";
  return exact;
}

// Takes upper-case digits only, as the letters are counted from 'A': 'B' is 11, "1011".
std::string NibbleBits(char hex) {
  const int v = hex <= '9' ? hex - '0' : hex - 'A' + 10;
  std::string bits(4, '0');
  for (int k = 0; k < 4; ++k)
    if (v & (8 >> k)) bits[static_cast<std::size_t>(k)] = '1';
  return bits;
}

}  // namespace

// The encoding must have the format's full width, because the groups are cut by position. The
// single "3F800000" becomes "0", "01111111" and 23 zeros. In extended the last group has 64 bits
// and starts with the stored integer bit.
std::string BitsOfEncoding(std::string_view hex, NumberFormat format) {
  std::string bits;
  for (const char c : hex) bits += NibbleBits(c);
  const auto exponentBits = static_cast<std::size_t>(LimitsOf(format).exponentBits);
  std::string grouped = bits.substr(0, 1);
  grouped += ' ';
  grouped.append(bits, 1, exponentBits);
  grouped += ' ';
  grouped.append(bits, 1 + exponentBits);
  return grouped;
}

// Overflow is tested first and hides the direction and the tie.
std::string DirectionText(const RoundingStep& step) {
  if (step.overflow) return "overflowed";
  switch (step.direction) {
    case RoundingDirection::kExact: return "exact";
    case RoundingDirection::kUp: return step.tie ? "rounded up, a tie broken to even" : "rounded up";
    case RoundingDirection::kDown: break;
  }
  return step.tie ? "rounded down, a tie broken to even" : "rounded down";
}

std::string ShortDirectionText(const RoundingStep& step) {
  if (step.overflow) return "overflow";
  if (step.direction == RoundingDirection::kExact) return "exact";
  const char* way = step.direction == RoundingDirection::kUp ? "up" : "down";
  return step.tie ? std::string(way) + ", tie to even" : std::string(way);
}

// The value must already belong to `format`, since the fields describe it there. Notice stays
// empty, and the steps, pictures and theory texts are left for the caller to fill.
Inspection InspectNumber(Extended value, NumberFormat format, std::string shown, std::string origin,
                         char32_t separator) {
  const NumberAnatomy a = AnatomyOf(value, format, separator);
  Inspection i;
  i.hasNumber = true;
  i.Shown = std::move(shown);
  i.Format = std::string(NameOf(format));
  i.ExactValue = WithLength(a.exact);
  i.Bits = BitsOfEncoding(a.encoding, format);
  i.Hex = "0x" + a.encoding;
  if (a.hasNeighbours) {
    i.Below = a.below;
    i.Above = a.above;
    i.Spacing = "gap to the next number up: " + a.spacingAbove + "; down: " + a.spacingBelow;
  } else {
    // Infinities and NaNs have no neighbours, so all three fields give the reason instead of
    // staying blank.
    i.Below = i.Above = i.Spacing = "none: not a finite number";
  }
  i.Origin = std::move(origin);
  return i;
}

// hasNumber stays false, so the notice is the only content.
Inspection NothingToInspectYet(std::string_view runButton) {
  Inspection i;
  i.Notice = "Nothing to inspect yet: press \"" + std::string(runButton) + "\" first.";
  return i;
}

Inspection NothingToShow(std::string_view why) {
  Inspection i;
  i.Notice = "Nothing to show: " + std::string(why);
  return i;
}

// Changes the notice alone, so the fields go on describing the run's value. Call it after
// InspectNumber, which returns a new inspection with an empty notice.
void MarkTypedOver(Inspection& inspection, std::string_view typed, std::string_view runText) {
  inspection.Notice = "The text \"" + std::string(typed) + "\" no longer is the run's; the run showed \"" +
                      std::string(runText) + "\", inspected below.";
}

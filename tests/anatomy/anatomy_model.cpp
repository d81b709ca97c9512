/*
 * Works out what an anatomy must contain by a path of its own: bits from a cast to the format,
 * neighbours from stepping the encoding, spacings and errors from exact subtraction of rationals,
 * which become decimal text only at the end. ModelAnatomy runs these steps and leaves early for
 * NaN and for the infinities, because a rational can hold neither. Fields it has not reached by
 * then stay empty.
 */
#include "anatomy_model.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "exact_rounding.h"
#include "numeric/value_text.h"

namespace {

std::string HexDigits(std::uint64_t v, int digits) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%0*llX", digits, static_cast<unsigned long long>(v));
  return buffer;
}

// The next values below and above in the format; infinities stay infinities.
struct Neighbours {
  Extended below, above;
};

Neighbours NeighboursOf(Extended value, NumberFormat format) {
  constexpr auto inf = std::numeric_limits<double>::infinity();
  // The step has to be taken in the format's own type: above 1 the next single is 1 + 2^-23, while
  // the next extended value is 1 + 2^-63.
  switch (format) {
    case NumberFormat::kSingle: {
      const auto f = static_cast<float>(value);
      return {Extended(std::nextafterf(f, -HUGE_VALF)), Extended(std::nextafterf(f, HUGE_VALF))};
    }
    case NumberFormat::kDouble: {
      const auto d = static_cast<double>(value);
      return {Extended(std::nextafter(d, -inf)), Extended(std::nextafter(d, inf))};
    }
    case NumberFormat::kExtended: break;
  }
  // Zero has no side toward zero, so its neighbours are the smallest subnormals of either sign.
  if (value == 0) {
    const Extended tiny = std::numeric_limits<Extended>::denorm_min();
    return {-tiny, tiny};
  }
  // For a negative value the neighbour farther from zero is the lower one, so the pair swaps.
  const Extended away = NextAwayFromZero(value), toward = NextTowardZero(value);
  return IsNegative(value) ? Neighbours{away, toward} : Neighbours{toward, away};
}

std::string Text(Extended v, const std::string& separator) {
  if (IsInfinite(v)) return IsNegative(v) ? "-INF" : "INF";
  // A rational zero carries no sign, so -0 has to be told apart here, before the conversion.
  if (v == 0) return IsNegative(v) ? "-0" : "0";
  return exact::AllDigitsText(RationalOfValue(v), separator);
}

}  // namespace

mpq_class RationalOfValue(Extended value) { return exact::ExactValue(value); }

exact::Format ModelFormat(NumberFormat format) {
  return format == NumberFormat::kSingle   ? exact::kSingleFormat
         : format == NumberFormat::kDouble ? exact::kDoubleFormat
                                           : exact::kExtendedFormat;
}

ExpectedAnatomy ModelAnatomy(Extended value, NumberFormat format, const std::string& separator) {
  ExpectedAnatomy e;
  switch (format) {
    // The width keeps leading zeros: the smallest single subnormal gives 00000001.
    case NumberFormat::kSingle: e.encoding = HexDigits(std::bit_cast<std::uint32_t>(static_cast<float>(value)), 8); break;
    case NumberFormat::kDouble: e.encoding = HexDigits(std::bit_cast<std::uint64_t>(static_cast<double>(value)), 16); break;
    case NumberFormat::kExtended: e.encoding = HexOf(value); break;
  }
  if (IsNaN(value)) {
    e.exact = "NAN";
    return e;
  }
  e.exact = Text(value, separator);
  if (IsInfinite(value)) return e;
  const Neighbours n = NeighboursOf(value, format);
  e.below = Text(n.below, separator);
  e.above = Text(n.above, separator);
  const mpq_class v = RationalOfValue(value);
  // Past the largest value, the spacing of its binade: the same as on its other side.
  const Extended nearer = IsInfinite(n.below) ? n.above : n.below;
  // The finite neighbour can lie on either side, hence the abs. For the largest single it is the
  // one below, 2^104 away.
  const std::string nearerSpacing = exact::AllDigitsText(abs(v - RationalOfValue(nearer)), separator);
  e.spacingBelow = IsInfinite(n.below) ? nearerSpacing : exact::AllDigitsText(v - RationalOfValue(n.below), separator);
  e.spacingAbove = IsInfinite(n.above) ? nearerSpacing : exact::AllDigitsText(RationalOfValue(n.above) - v, separator);
  // Read back with a point whatever separator the caller chose, since this text is only an
  // operand. The error is text minus value, so 0.1 in double, stored slightly high, gives a
  // negative one.
  const mpq_class text = exact::DecimalValue(ValueText(value, U'.'));
  const exact::LeadingText error = exact::LeadingDigitsText(text - v, separator, 20000);
  e.textError = error.text;
  if (v != 0) e.textRelative = exact::LeadingDigitsText((text - v) / v, separator);
  return e;
}

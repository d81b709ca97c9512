#pragma once
// A rounding's error as numerical analysis measures it. A value r that stands for an exact
// x is off by r - x: in units in the last place of a format at x (the spacing of the
// format's binade that holds |x|; below the normal range, the subnormal spacing), where one
// rounding to nearest is within half a unit; and as delta = (r - x) / x over the format's
// unit roundoff u = 2^-p: the standard model fl(x op y) = (x op y)(1 + delta), with
// |delta| <= u wherever x lies in the format's normal range. Internal to the anatomy.
#include <string>

#include "exact_binary.h"

struct RoundingError {
  // Three significant digits, laid out as value text, with "\u2248" in front where they
  // are not the whole value: "\u2248-0.37", "-0.5".
  std::string ulps;
  std::string delta;       // "\u2248-2.21E-8"
  std::string deltaOverU;  // empty when x is 0, where no relative error exists
  bool operator==(const RoundingError&) const = default;
};

RoundingError ErrorOf(const Rational& rounded, const Rational& exact, NumberFormat format, char32_t separator);

// A value to three significant digits, as above: "\u2248" in front unless they are all of it.
std::string ShortDecimal(const Rational& value, char32_t separator);

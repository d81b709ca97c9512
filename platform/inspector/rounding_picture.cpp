/*
 * Draws one operation's rounding as a single-panel plot in ulp, measured from the rounded value,
 * which therefore lies at 0. RoundingLineOf supplies the positions; without them an empty plot is
 * returned. The rest picks the caption, the axis range, the markers and the arrows, all at height
 * 0.
 */
#include "rounding_picture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "anatomy/rounding_line.h"

namespace {

// The first case that holds wins, so the order matters: a tie is told before a double rounding.
std::string Caption(const RoundingLine& line, const std::string& format) {
  if (line.exact == 0 && line.extended == 0) return "Exact: " + format + " number.";
  if (line.tie) return "On the midpoint: a tie, to even.";
  if (line.extendedOnMidpoint) return "Rounded twice: extended on the midpoint.";
  // The exact result lies past the midpoint, yet the value went to 0: with the midpoint at 0.5 and
  // the exact result at 0.501, one rounding would have reached the neighbour.
  if (std::fabs(line.exact) > std::fabs(line.midpoint)) return "Rounded twice: once goes the other way.";
  return "To the nearer neighbour, within half a unit.";
}

// Ticks at the halves of the unit inside the axis.
std::vector<PlotTick> HalfTicks(double from, double to) {
  std::vector<PlotTick> ticks;
  // From -1.25 to 1.25, k runs from -2 to 2 and gives -1, -0.5, 0, 0.5 and 1.
  for (int k = static_cast<int>(std::ceil(2 * from)); k <= 2 * to; ++k) {
    const std::string whole = std::to_string(std::abs(k) / 2);
    // The minus is written apart because the whole part of -0.5 is 0, which has no sign.
    ticks.push_back({k / 2.0, (k < 0 ? "-" : "") + whole + (k % 2 != 0 ? ".5" : "")});
  }
  return ticks;
}

}  // namespace

Plot RoundingPicture(std::string_view what, Operation operation, Extended a, Extended b,
                     std::optional<NumberFormat> store) {
  const std::optional<RoundingLine> found = RoundingLineOf(operation, a, b, store);
  if (!found) return {};
  const RoundingLine& line = *found;
  const std::string format(NameOf(line.format));
  const bool stored = store.has_value();

  Plot plot;
  plot.title = "Rounding of " + std::string(what) + " to " + format;
  plot.caption = Caption(line, format == "extended" ? "an extended" : "a " + format);
  const double from = std::min({line.below, line.exact, line.extended}) - 0.25;
  const double to = std::max({line.above, line.exact, line.extended}) + 0.25;
  plot.x = {"ulp of " + format + ", from the " + (stored ? "stored" : "rounded") + " value", AxisScale::kLinear, from, to,
            HalfTicks(from, to)};

  PlotPanel panel;
  panel.y = {"", AxisScale::kLinear, 0, 1, {}};
  // The stored value's neighbours: dots, no legend (the axis says where they lie).
  panel.series.push_back({"", SeriesStyle::kPoints, {{line.below, 0}, {0, 0}, {line.above, 0}}});
  // The exact result first: the point of the picture takes the nearest place for its name.
  panel.markers.push_back({{line.exact, 0}, "exact", "", true});
  // An extended value equal to the exact result or to the stored one would only cover that marker.
  const bool extendedApart = stored && line.extended != line.exact && line.extended != 0;
  if (extendedApart) panel.markers.push_back({{line.extended, 0}, "extended", "", false});
  panel.markers.push_back({{line.midpoint, 0}, "midpoint", "", false, MarkerShape::kRule});
  panel.markers.push_back({{0, 0}, stored ? "stored" : "extended", "", false});
  if (extendedApart) {
    panel.arrows.push_back({{line.exact, 0}, {line.extended, 0}});
    panel.arrows.push_back({{line.extended, 0}, {0, 0}});
  } else if (line.exact != 0) {
    panel.arrows.push_back({{line.exact, 0}, {0, 0}});
  }
  plot.panels.push_back(panel);
  return plot;
}

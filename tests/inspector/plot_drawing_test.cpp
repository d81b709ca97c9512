// A plot laid out as a drawing: everything within the picture, a gap in a series breaking
// its line, ticks outside the axis left out, a label near the right edge turned left.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "inspector_window/plot_drawing.h"

namespace {

const TextMetrics kMetrics{[](const std::string& text) { return 6 * static_cast<int>(text.size()); }, 13};

Plot Sample() {
  Plot plot;
  plot.title = "t";
  plot.x = {"n", AxisScale::kLinear, 0, 10, {{0, "0"}, {5, "5"}, {10, "10"}, {11, "11"}}};
  plot.y = {"y", AxisScale::kLinear, 0, 1, {{0, "0"}, {1, "1"}}};
  const double gap = std::numeric_limits<double>::quiet_NaN();
  plot.series = {{"s", SeriesStyle::kLine, {{0, 0}, {2, 0.5}, {3, gap}, {4, 2.0}, {10, 1}}}};
  plot.bands = {{0, 5, "binade"}};
  plot.markers = {{{10, 1}, "the last one, far right", true}};
  return plot;
}

TEST(PlotDrawing, StaysInsideBreaksAtGapsAndTurnsLabelsAtTheEdge) {
  const window_system::Drawing d = DrawPlot(Sample(), 300, 200, kMetrics);
  for (const auto& line : d.lines)
    for (const auto& p : line.points) {
      EXPECT_TRUE(p.X >= 0 && p.X <= 300 && p.Y >= 0 && p.Y <= 200) << p.X << "," << p.Y;
    }
  // The series' colour draws the legend's sample and the line in two pieces, {0, 2} and
  // {4, 10}: the gap breaks it.
  const window_system::Colour colour = d.texts[1].colour;  // the legend's name, after the title
  int pieces = 0;
  for (const auto& line : d.lines) pieces += line.colour == colour && line.points.size() >= 2;
  EXPECT_EQ(pieces, 3);
  int elevenTicks = 0;
  for (const auto& text : d.texts) elevenTicks += text.text == "11";
  EXPECT_EQ(elevenTicks, 0);
  bool turned = false;
  for (const auto& text : d.texts)
    if (text.text == "the last one, far right") turned = text.align == window_system::TextAlign::End;
  EXPECT_TRUE(turned);
  EXPECT_NE(d.description.find("the last one, far right"), std::string::npos);
}

TEST(PlotDrawing, TooSmallOrEmptyDrawsOnlyTheBackground) {
  const window_system::Drawing d = DrawPlot(Sample(), 30, 30, kMetrics);
  EXPECT_TRUE(d.lines.empty());
  EXPECT_TRUE(d.dots.empty());
  ASSERT_EQ(d.fills.size(), 1u);
  EXPECT_EQ(d.fills[0].area, (window_system::Bounds{0, 0, 30, 30}));
}

}  // namespace

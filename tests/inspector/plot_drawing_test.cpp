// A plot laid out as a drawing: a gap in a series breaking its line, ticks outside the axis
// left out, names that find no room beside their points lettered and named in the key.
#include <gtest/gtest.h>

#include <limits>

#include "inspector_window/plot_drawing.h"

namespace {

const TextMetrics kMetrics{[](const std::string& text) { return 6 * static_cast<int>(text.size()); }, 13};

Plot Sample() {
  Plot plot;
  plot.title = "t";
  plot.x = {"n", AxisScale::kLinear, 0, 10, {{0, "0"}, {5, "5"}, {10, "10"}, {11, "11"}}};
  PlotPanel panel;
  panel.y = {"y", AxisScale::kLinear, 0, 1, {{0, "0"}, {1, "1"}}};
  const double gap = std::numeric_limits<double>::quiet_NaN();
  panel.series = {{"s", SeriesStyle::kLine, {{0, 0}, {2, 0.5}, {3, gap}, {4, 2.0}, {10, 1}}}};
  panel.markers = {{{10, 1}, "the last one", "", true}};
  plot.panels = {panel};
  plot.bands = {{0, 5, "binade"}};
  return plot;
}

TEST(PlotDrawing, BreaksAtGapsAndLeavesOutTicksOffTheAxis) {
  const window_system::Drawing d = DrawPlot(Sample(), 300, 200, kMetrics);
  // The series' colour draws the legend's sample and the line in two pieces, {0, 2} and
  // {4, 10}: the gap breaks it.
  const window_system::Colour colour = d.texts[1].colour;  // the legend's name, after the title
  int pieces = 0;
  for (const auto& line : d.lines) pieces += line.colour == colour && line.points.size() >= 2;
  EXPECT_EQ(pieces, 3);
  int elevenTicks = 0;
  for (const auto& text : d.texts) elevenTicks += text.text == "11";
  EXPECT_EQ(elevenTicks, 0);
  EXPECT_NE(d.description.find("the last one"), std::string::npos);
}

// Eight long names of points at the top of the panel: those with no room beside it get a letter
// there, and the key under the picture names them.
TEST(PlotDrawing, NamesWithNoRoomAreLetteredAndKeyed) {
  Plot plot = Sample();
  plot.panels[0].markers.clear();
  for (int k = 0; k < 8; ++k)
    plot.panels[0].markers.push_back({{1 + 1.1 * k, 1}, "a long name, number " + std::to_string(k) + ", for a line",
                                      k == 0 ? "its value" : "", false});
  const window_system::Drawing d = DrawPlot(plot, 300, 300, kMetrics);
  std::vector<std::string> texts;
  for (const auto& t : d.texts) texts.push_back(t.text);
  const auto has = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
  bool valued = false;  // a long text always in the key
  for (const std::string& t : texts) valued = valued || t.ends_with("a long name, number 0, for a line: its value");
  EXPECT_TRUE(valued);
  int lettered = 0;
  for (char letter = 'A'; letter < 'A' + 8; ++letter) {
    const std::string name(1, letter);
    if (!has(name)) continue;
    ++lettered;
    bool keyed = false;
    for (const std::string& t : texts) keyed = keyed || t.rfind(name + "  a long name, number ", 0) == 0;
    EXPECT_TRUE(keyed) << name;
  }
  EXPECT_GT(lettered, 0);
  for (int k = 0; k < 8; ++k) {
    const std::string name = "a long name, number " + std::to_string(k) + ",";
    bool shown = false;
    for (const std::string& t : texts) shown = shown || t.find(name) != std::string::npos;
    EXPECT_TRUE(shown) << name;
  }
}

TEST(PlotDrawing, TooSmallOrEmptyDrawsOnlyTheBackground) {
  const window_system::Drawing d = DrawPlot(Sample(), 30, 30, kMetrics);
  EXPECT_TRUE(d.lines.empty());
  EXPECT_TRUE(d.dots.empty());
  ASSERT_EQ(d.fills.size(), 1u);
  EXPECT_EQ(d.fills[0].area, (window_system::Bounds{0, 0, 30, 30}));
}

}  // namespace

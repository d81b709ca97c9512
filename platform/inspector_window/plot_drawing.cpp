#include "plot_drawing.h"

#include <algorithm>
#include <cmath>

namespace {

using window_system::Colour;
using window_system::Drawing;
using window_system::Point;
using window_system::TextAlign;

constexpr Colour kBackground = 0xFFFFFF;
constexpr Colour kInk = 0x202020;
constexpr Colour kGrid = 0xE0E0E0;
constexpr Colour kBandShades[] = {0xE8EEF8, 0xF6F6F6};
constexpr Colour kSeriesColours[] = {0x1F5FBF, 0xC0392B, 0x2E8B57, 0x8E44AD};
constexpr Colour kMarker = 0x606060;
constexpr Colour kEmphasis = 0xD35400;
constexpr int kPad = 4;
constexpr int kTick = 4;
constexpr int kSample = 14;  // a legend entry's line

Colour SeriesColour(std::size_t index) { return kSeriesColours[index % std::size(kSeriesColours)]; }

// Axis units to pixels along [low, high] (high may be less than low: the y axis runs up).
struct Scale {
  double from, to;
  int low, high;
  int operator()(double v) const {
    const double span = to - from;
    const double t = span == 0 || !std::isfinite(v) ? 0.5 : (v - from) / span;
    return low + static_cast<int>(std::lround(std::clamp(t, 0.0, 1.0) * (high - low)));
  }
  bool Holds(double v) const { return std::isfinite(v) && v >= std::min(from, to) && v <= std::max(from, to); }
};

std::string Description(const Plot& plot) {
  std::string text = plot.title;
  for (const PlotSeries& s : plot.series)
    text += "; " + s.name + ", " + std::to_string(s.points.size()) + " points";
  for (const PlotMarker& m : plot.markers) text += "; " + m.label;
  return text;
}

}  // namespace

Drawing DrawPlot(const Plot& plot, int width, int height, const TextMetrics& metrics) {
  Drawing d;
  d.description = Description(plot);
  d.fills.push_back({{0, 0, width, height}, kBackground});
  const int lh = metrics.lineHeight;

  // The title; the legend, a sample of each series' line before its name, in as many rows
  // as it needs; the y axis's title; the plot area; the x axis's tick labels and title.
  d.texts.push_back({{width / 2, kPad}, plot.title, kInk, TextAlign::Centre});
  int rowTop = kPad + lh + kPad;
  int entryLeft = kPad;
  for (std::size_t i = 0; i < plot.series.size(); ++i) {
    const std::string& name = plot.series[i].name;
    const int entryWidth = kSample + kPad + metrics.width(name);
    if (entryLeft > kPad && entryLeft + entryWidth > width - kPad) {
      entryLeft = kPad;
      rowTop += lh;
    }
    const int mid = rowTop + lh / 2;
    d.lines.push_back({{{entryLeft, mid}, {entryLeft + kSample, mid}}, SeriesColour(i), 2});
    d.texts.push_back({{entryLeft + kSample + kPad, rowTop}, name, SeriesColour(i), TextAlign::Start});
    entryLeft += entryWidth + 3 * kPad;
  }
  if (!plot.series.empty()) rowTop += lh + kPad;
  d.texts.push_back({{kPad, rowTop}, plot.y.title, kInk, TextAlign::Start});
  int yLabelWidth = 0;
  for (const PlotTick& t : plot.y.ticks) yLabelWidth = std::max(yLabelWidth, metrics.width(t.label));
  const int left = kPad + yLabelWidth + kTick + kPad;
  const int right = width - 2 * kPad;
  const int top = rowTop + lh + kPad;
  const int bottom = height - kPad - 2 * lh - kTick;
  if (right - left < 20 || bottom - top < 20) {  // too small to say anything
    d.lines.clear();
    d.texts.clear();
    return d;
  }
  const Scale x{plot.x.from, plot.x.to, left, right};
  const Scale y{plot.y.from, plot.y.to, bottom, top};

  for (std::size_t i = 0; i < plot.bands.size(); ++i) {
    const PlotBand& band = plot.bands[i];
    const int from = x(band.from), to = x(band.to);
    d.fills.push_back({{from, top, std::max(1, to - from), bottom - top}, kBandShades[i % 2]});
    if (!band.label.empty() && metrics.width(band.label) + kPad < to - from)
      d.texts.push_back({{(from + to) / 2, top + kPad}, band.label, kMarker, TextAlign::Centre});
  }

  for (const PlotTick& t : plot.x.ticks) {
    if (!x.Holds(t.at)) continue;
    const int px = x(t.at);
    d.lines.push_back({{{px, top}, {px, bottom}}, kGrid, 1});
    d.lines.push_back({{{px, bottom}, {px, bottom + kTick}}, kInk, 1});
    d.texts.push_back({{px, bottom + kTick}, t.label, kInk, TextAlign::Centre});
  }
  for (const PlotTick& t : plot.y.ticks) {
    if (!y.Holds(t.at)) continue;
    const int py = y(t.at);
    d.lines.push_back({{{left, py}, {right, py}}, kGrid, 1});
    d.lines.push_back({{{left - kTick, py}, {left, py}}, kInk, 1});
    d.texts.push_back({{left - kTick - 2, py - lh / 2}, t.label, kInk, TextAlign::End});
  }
  d.texts.push_back({{(left + right) / 2, bottom + kTick + lh}, plot.x.title, kInk, TextAlign::Centre});
  d.lines.push_back({{{left, top}, {left, bottom}, {right, bottom}}, kInk, 1});

  for (std::size_t i = 0; i < plot.series.size(); ++i) {
    const PlotSeries& s = plot.series[i];
    if (s.style == SeriesStyle::kPoints) {
      for (const PlotPoint& p : s.points)
        if (std::isfinite(p.x) && std::isfinite(p.y)) d.dots.push_back({{x(p.x), y(p.y)}, 2, SeriesColour(i)});
      continue;
    }
    Drawing::Line line{{}, SeriesColour(i), 2};
    for (const PlotPoint& p : s.points) {
      if (!std::isfinite(p.x) || !std::isfinite(p.y)) {  // a gap
        if (line.points.size() > 1) d.lines.push_back(line);
        line.points.clear();
        continue;
      }
      line.points.push_back({x(p.x), y(p.y)});
    }
    if (line.points.size() > 1) d.lines.push_back(line);
    else if (line.points.size() == 1) d.dots.push_back({line.points.front(), 2, SeriesColour(i)});
  }

  // Markers last, their labels beside them, turned to the left near the right edge.
  for (const PlotMarker& m : plot.markers) {
    const Point at{x(m.at.x), y(m.at.y)};
    const Colour colour = m.emphasized ? kEmphasis : kMarker;
    d.dots.push_back({at, m.emphasized ? 5 : 4, colour});
    if (m.label.empty()) continue;
    const int w = metrics.width(m.label);
    const bool toLeft = at.X + 8 + w > right;
    const int textTop = std::clamp(at.Y - lh - 2, top, bottom - lh);
    d.texts.push_back({{toLeft ? at.X - 8 : at.X + 8, textTop}, m.label, colour,
                       toLeft ? TextAlign::End : TextAlign::Start});
  }
  return d;
}

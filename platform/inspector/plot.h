#pragma once
// A picture as plain data: every position is already in axis units (a log axis holds the
// logarithms), every label is written, so a backend only maps axis units to pixels.
#include <string>
#include <vector>

struct PlotPoint {
  double x = 0, y = 0;
};

struct PlotTick {
  double at = 0;
  std::string label;
};

enum class AxisScale { kLinear, kLog2, kLog10 };  // a log axis holds log2 or log10 of the value

struct PlotAxis {
  std::string title;
  AxisScale scale = AxisScale::kLinear;
  double from = 0, to = 1;
  std::vector<PlotTick> ticks;
};

enum class SeriesStyle { kLine, kPoints };

struct PlotSeries {
  std::string name;  // for the legend
  SeriesStyle style = SeriesStyle::kLine;
  std::vector<PlotPoint> points;
};

// A shaded stretch of the x axis.
struct PlotBand {
  double from = 0, to = 0;
  std::string label;
};

// A point picked out and named.
struct PlotMarker {
  PlotPoint at;
  std::string label;
  bool emphasized = false;  // the inspected number, or the event the picture is about
};

struct Plot {
  std::string title;
  PlotAxis x, y;
  std::vector<PlotSeries> series;
  std::vector<PlotBand> bands;
  std::vector<PlotMarker> markers;
  bool IsEmpty() const { return series.empty() && markers.empty(); }
};

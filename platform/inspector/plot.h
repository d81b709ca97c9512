#pragma once
// A picture as plain data: every position is already in axis units (a log axis holds the
// logarithms), every text is written, so that the layout only places them and a backend
// only paints.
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

// Its ticks are candidates: the layout leaves out those whose labels would not fit.
struct PlotAxis {
  std::string title;
  AxisScale scale = AxisScale::kLinear;
  double from = 0, to = 1;
  std::vector<PlotTick> ticks;
};

enum class SeriesStyle { kLine, kPoints };

struct PlotSeries {
  std::string name;  // for the legend ("" for none: its axis's title names it)
  SeriesStyle style = SeriesStyle::kLine;
  std::vector<PlotPoint> points;
};

// A shaded stretch of the x axis, across every panel.
struct PlotBand {
  double from = 0, to = 0;
  std::string label;  // written inside it where it fits
};

enum class MarkerShape {
  kDot,   // a point
  kRule,  // a dashed line across the panel at its x: a boundary, such as a midpoint
  kBeyond,  // a point beyond an end of the x axis: an arrow at that end, pointing on
};

// A point picked out: its short name beside it, or, where the name finds no room, a letter
// beside it and the name in the key under the picture; the long text (exact digits) in the
// key, as "label: key".
struct PlotMarker {
  PlotPoint at;
  std::string label;
  std::string key;  // "" for none
  bool emphasized = false;  // the inspected number, or the event the picture is about
  MarkerShape shape = MarkerShape::kDot;
};

// A move from one point to another, such as a rounding: drawn over them, its head at `to`.
struct PlotArrow {
  PlotPoint from, to;
};

// One of the panels stacked over the shared x axis, each with its own y axis.
struct PlotPanel {
  PlotAxis y;
  std::vector<PlotSeries> series;
  std::vector<PlotMarker> markers;
  std::vector<PlotArrow> arrows;
};

struct Plot {
  std::string title;
  std::string caption;  // one line under the title: what to see
  PlotAxis x;
  std::vector<PlotPanel> panels;  // top to bottom
  std::vector<PlotBand> bands;
  std::string bandsName;  // what a shaded stretch is, for the legend
  bool IsEmpty() const {
    for (const PlotPanel& p : panels)
      if (!p.series.empty() || !p.markers.empty()) return false;
    return true;
  }
};

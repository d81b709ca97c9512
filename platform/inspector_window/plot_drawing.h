#pragma once
// A Plot (axis units, labels written) laid out as a Drawing in a picture's pixels: the
// same layout on every platform, the backend only paints it.
#include <functional>
#include <string>

#include "inspector/plot.h"
#include "ui/window_system.h"

struct TextMetrics {
  std::function<int(const std::string&)> width;  // of one line, in pixels
  int lineHeight = 13;
};

window_system::Drawing DrawPlot(const Plot& plot, int width, int height, const TextMetrics& metrics);

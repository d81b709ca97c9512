#include "screen_placement.h"

#include <algorithm>

window_system::Bounds KeptOnScreen(window_system::Bounds frame, window_system::Bounds area) {
  frame.Left = std::max(area.Left, std::min(frame.Left, area.Left + area.Width - frame.Width));
  frame.Top = std::max(area.Top, std::min(frame.Top, area.Top + area.Height - frame.Height));
  return frame;
}

/*
 * Places windows by plain arithmetic on rectangles, moving nothing itself: the caller gets the
 * frames back. PlacedBeside builds one candidate frame after another and returns the first that
 * lies within the area, so the order of its tests is the order of preference. Each candidate is
 * clamped along one axis only; the other is left for Within to judge.
 */
#include "screen_placement.h"

#include <algorithm>

using window_system::Bounds;

Bounds KeptOnScreen(Bounds frame, Bounds area) {
  // The max comes last so that the near edge wins: with an area 0 to 1000 wide, a frame of 400 at
  // 800 goes to 600, but one of 1200 gets -200 from the min and then 0.
  frame.Left = std::max(area.Left, std::min(frame.Left, area.Left + area.Width - frame.Width));
  frame.Top = std::max(area.Top, std::min(frame.Top, area.Top + area.Height - frame.Height));
  return frame;
}

namespace {

int Right(const Bounds& b) { return b.Left + b.Width; }
int Bottom(const Bounds& b) { return b.Top + b.Height; }

bool Within(const Bounds& frame, const Bounds& area) {
  return frame.Left >= area.Left && frame.Top >= area.Top && Right(frame) <= Right(area) &&
         Bottom(frame) <= Bottom(area);
}

// At `left`, its top level with the owner's where the screen allows.
Bounds AtLeft(int left, const Bounds& owner, const Bounds& size, const Bounds& area) {
  Bounds frame{left, owner.Top, size.Width, size.Height};
  frame.Top = KeptOnScreen(frame, area).Top;
  return frame;
}

// At `top`, its left edge level with the owner's where the screen allows.
Bounds AtTop(int top, const Bounds& owner, const Bounds& size, const Bounds& area) {
  Bounds frame{owner.Left, top, size.Width, size.Height};
  frame.Left = KeptOnScreen(frame, area).Left;
  return frame;
}

}  // namespace

BesidePlacement PlacedBeside(Bounds owner, Bounds size, Bounds area, int gap, bool ownerMoves) {
  const Bounds right = AtLeft(Right(owner) + gap, owner, size, area);
  if (Within(right, area)) return {right, owner};
  const Bounds left = AtLeft(owner.Left - gap - size.Width, owner, size, area);
  if (Within(left, area)) return {left, owner};

  if (ownerMoves && owner.Width + gap + size.Width <= area.Width) {
    Bounds moved = owner;
    // In an area 0 to 1000 wide, an owner of 500 at 300 has 200 free on its right and 300 on its
    // left; for a window of 400 and a gap of 10 it moves to 410, and the window takes 0 to 400.
    if (Right(area) - Right(owner) >= owner.Left - area.Left) {
      moved.Left = Right(area) - size.Width - gap - owner.Width;
      moved.Top = KeptOnScreen(moved, area).Top;
      const Bounds frame = AtLeft(Right(moved) + gap, moved, size, area);
      if (Within(frame, area)) return {frame, moved};
    } else {
      moved.Left = area.Left + size.Width + gap;
      moved.Top = KeptOnScreen(moved, area).Top;
      const Bounds frame = AtLeft(area.Left, moved, size, area);
      if (Within(frame, area)) return {frame, moved};
    }
  }

  const Bounds below = AtTop(Bottom(owner) + gap, owner, size, area);
  if (Within(below, area)) return {below, owner};
  const Bounds above = AtTop(owner.Top - gap - size.Height, owner, size, area);
  if (Within(above, area)) return {above, owner};
  return {KeptOnScreen(below, area), owner};
}

#pragma once
// What a keyboard or screen-reader user meets in a window, read from the real widgets:
// where Tab goes, what each control is announced as, and whether any caption is cut off.
#include <QStringList>
#include <string>
#include <vector>

#include "ui/form.h"

// What a window should offer a keyboard and screen-reader user; one table per program.
struct WindowAccess {
  struct Announced {
    std::string control;
    std::string label;      // the label that names it, or empty when its own caption does
    QString announced;      // the name a screen reader gives it
  };
  std::vector<Announced> announced;
  QStringList tabOrder;             // every control Tab stops at, first to last
  std::vector<std::string> runButtons;
};

// Puts focus on the control `first`, presses Tab `presses` times and lists the control focus
// lands on after each press (a radio button counts as its group).
QStringList ControlsVisitedByTab(const TForm& form, const std::string& first, int presses);

// The name a screen reader announces for the control.
QString AccessibleName(const TControl& control);

// The controls whose caption or text does not fit inside them, that reach outside the
// window or that overlap another control, at the screen's current scale.
QStringList ClippedControls(const TForm& form);

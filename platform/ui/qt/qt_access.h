#pragma once
// For the Qt backend's own tests and tools: the widgets behind the layer's forms and
// controls, to drive and inspect them as a user would.
#include <QRadioButton>
#include <QWidget>

#include "qt_native.h"
#include "ui/control.h"
#include "ui/form.h"

inline QWidget* WidgetOf(const TControl& control) { return control.Native().widget; }
inline QWidget* WindowOf(const TForm& form) { return form.Native().widget; }

// A radio group's button for item `index`, or null.
inline QRadioButton* RadioButtonOf(const TControl& group, int index) {
  const QButtonGroup* buttons = group.Native().radioButtons;
  return buttons ? static_cast<QRadioButton*>(buttons->button(index)) : nullptr;
}

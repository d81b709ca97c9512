/*
 * Reads a form's real widgets to tell where Tab leads, what name a control announces and which
 * controls are clipped. The Tab walk sends key presses and so moves the focus, while the other two
 * queries change nothing. Clipping joins a text measurement with geometry checks against the
 * window and the other controls.
 */
#include "window_access.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include "ui/qt/qt_access.h"

namespace {

// Climbs to the window's direct child, so a radio button yields its group's name; null, or a
// widget outside the window, gives an empty string.
QString ControlOf(const TForm& form, QWidget* widget) {
  while (widget && widget->parentWidget() != WindowOf(form)) widget = widget->parentWidget();
  return widget ? widget->objectName() : QString();
}

// The caption drawn inside the widget, and the room it has there.
struct Caption {
  QString text;
  int room = 0;
};

Caption CaptionOf(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) return {label->text(), label->width()};
  if (auto* edit = qobject_cast<QLineEdit*>(widget))
    return {edit->text(), edit->contentsRect().width()};
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    // A push button keeps its frame and a margin around the caption, as Qt sizes it.
    const QStyle* style = button->style();
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    return {button->text(), button->width() - margin};
  }
  if (auto* box = qobject_cast<QGroupBox*>(widget)) return {box->title(), box->width()};
  // Any other widget gets an empty caption with no room: 0 <= 0 passes the width test, leaving
  // only the font height to check.
  return {};
}

bool Fits(QWidget* widget) {
  const Caption caption = CaptionOf(widget);
  const QFontMetrics metrics = widget->fontMetrics();
  return metrics.horizontalAdvance(caption.text) <= caption.room &&
         metrics.height() <= widget->height();
}

}  // namespace

QStringList ControlsVisitedByTab(const TForm& form, const std::string& first, int presses) {
  WidgetOf(*form.FindControl(first))->setFocus();
  QStringList visited;
  for (int i = 0; i < presses; ++i) {
    // The key goes to whatever holds the focus now, so each press continues from the previous
    // stop.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visited << ControlOf(form, QApplication::focusWidget());
  }
  return visited;
}

QString AccessibleName(const TControl& control) {
  QAccessibleInterface* widget = QAccessible::queryAccessibleInterface(WidgetOf(control));
  return widget ? widget->text(QAccessible::Name) : QString();
}

QStringList ClippedControls(const TForm& form) {
  QStringList clipped;
  for (const auto& control : form.Controls()) {
    QWidget* widget = WidgetOf(*control);
    bool whole = WindowOf(form)->rect().contains(widget->geometry()) && Fits(widget);
    for (auto* item : widget->findChildren<QAbstractButton*>())  // a radio group's buttons
      whole = whole && widget->rect().contains(item->geometry()) &&
              item->sizeHint().width() <= item->width();
    // Overlap is symmetric, so both controls of an overlapping pair are listed; merely touching
    // edges do not count.
    for (const auto& other : form.Controls())  // one would hide part of the other
      whole = whole && (other == control ||
                        !WidgetOf(*other)->geometry().intersects(widget->geometry()));
    if (!whole) clipped << QString::fromStdString(control->Name());
  }
  return clipped;
}

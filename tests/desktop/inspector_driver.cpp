/*
 * Works the inspector window as a user would, with simulated keys and clicks, and reads back what
 * it shows. CheckInspected ties the helpers together: it opens the window from a control, compares
 * its fields with the modelled ones, moves one step up, compares again and closes with Escape. The
 * window is looked up again by each helper, so those that read it need it to be open. Menus and
 * activation arrive through the event loop, hence the waits.
 */
#include "inspector_driver.h"

#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include "ui/digit_groups.h"
#include "ui/qt/qt_access.h"

namespace {

// Null while no popup is open, and also when the popup is not a menu.
QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// A right click as the window system delivers it, so that Qt asks for the context menu.
void RightClick(TControl& control, QPoint at) {
  QWidget* widget = WidgetOf(control);
  QWidget* window = widget->window();
  // The click goes to the native window, so the point is mapped from the control to that window,
  // which must have been created by then.
  QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, widget->mapTo(window, at));
}

// Inspect, highlighted with the arrow keys (from the last item up) and given with Enter.
bool ChooseInspect() {
  if (!QTest::qWaitFor([] { return OpenMenu() != nullptr; })) return false;
  QMenu* menu = OpenMenu();
  // One key press for each item at most, so the loop ends even when no item begins with Inspect.
  for (int i = 0; i < menu->actions().size() && !(menu->activeAction() && menu->activeAction()->text().startsWith("Inspect")); ++i)
    QTest::keyClick(menu, Qt::Key_Up);
  QTest::keyClick(menu, Qt::Key_Return);
  return true;
}

}  // namespace

QWidget* InspectorOf(const TForm& owner) {
  // The inspector is a window of its own yet a direct child of the owner's, so the search looks
  // only one level down.
  for (QWidget* child : WindowOf(owner)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (child->isWindow() && child->windowTitle() == "Inspector") return child;
  return nullptr;
}

bool OpenInspector(const TForm& owner, TControl& control, OpenedBy how, QPoint at) {
  QWidget* widget = WidgetOf(control);
  // The control needs the focus before the keys are sent, and closing the inspector is later
  // expected to bring it back there.
  widget->setFocus();
  switch (how) {
    // The shortcut opens the inspector directly; the other ways pass through the context menu.
    case OpenedBy::CtrlI: QTest::keyClick(widget, Qt::Key_I, Qt::ControlModifier); break;
    case OpenedBy::ShiftF10:
      QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
      if (!ChooseInspect()) return false;
      break;
    case OpenedBy::MenuKey:
      QTest::keyClick(widget, Qt::Key_Menu);
      if (!ChooseInspect()) return false;
      break;
    case OpenedBy::RightClick:
      RightClick(control, at);
      if (!ChooseInspect()) return false;
      break;
  }
  // Existing is not enough: the window must be active, as CloseWithEscape sends its key to
  // whichever widget has the focus.
  return QTest::qWaitFor([&owner] { return InspectorOf(owner) && InspectorOf(owner)->isActiveWindow(); });
}

QString FieldText(const TForm& owner, const char* field) {
  const auto* text = InspectorOf(owner)->findChild<QPlainTextEdit*>(field);
  // A missing field yields a text that names it, so the comparison fails readably instead of on a
  // null pointer.
  return text ? text->toPlainText() : QStringLiteral("(no field %1)").arg(field);
}

QStringList ShownFields(const TForm& owner) {
  QStringList fields;
  // The order must match that of ModelledFields, as the two lists are compared by position.
  for (const char* field : {"ExactValue", "Bits", "Hex", "Below", "Above"}) fields << FieldText(owner, field);
  return fields;
}

QStringList ModelledFields(Extended value, NumberFormat format) {
  const ExpectedFields model = ModelFields(value, format);
  QStringList fields;
  // The model's digits are grouped in the same way as the display, so the comparison is between
  // shown texts. The pointers refer to the local model, which outlives the loop.
  for (const std::string* field : {&model.ExactValue, &model.Bits, &model.Hex, &model.Below, &model.Above})
    fields << QString::fromStdString(GroupDigits(*field).shown);
  return fields;
}

int PressInSteps(const TForm& owner, Qt::Key key) {
  auto* steps = InspectorOf(owner)->findChild<QTableView*>("Steps");
  steps->setFocus();
  QTest::keyClick(steps, key);
  // The row is read after the key has taken effect; -1 means that nothing is selected.
  const QModelIndexList rows = steps->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

QStringList ContextMenuItems(TControl& control, QPoint at) {
  RightClick(control, at);
  if (!QTest::qWaitFor([] { return OpenMenu() != nullptr; })) return {"(no menu)"};
  QStringList items;
  for (QAction* action : OpenMenu()->actions()) {
    // Whether Undo can be given depends on the field's history, not on the menu.
    const bool greyed = !action->isEnabled() && !action->text().startsWith("Undo");
    // A separator becomes "-", and a disabled item gets "~" in front, so a single list shows
    // order, grouping and state.
    items << (action->isSeparator() ? QStringLiteral("-") : (greyed ? "~" : "") + action->text());
  }
  // The menu is closed again, or the next wait for a menu would find this one.
  QTest::keyClick(OpenMenu(), Qt::Key_Escape);
  return items;
}

bool CloseWithEscape(const TForm& owner, const TControl& focus) {
  QWidget* inspector = InspectorOf(owner);
  // The key goes to the widget with the focus, as a real one would, and not to the window itself.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  // The activation goes through the window system, which may take a turn of the loop.
  return !inspector->isVisible() && QTest::qWaitFor([&] {
    return QApplication::activeWindow() == WindowOf(owner) && QApplication::focusWidget() == WidgetOf(focus);
  });
}

// The check macros return from this function only, so a caller that goes on afterwards has to ask
// whether the test has failed.
void CheckInspected(const TForm& owner, const InspectedNumber& row) {
  QVERIFY(OpenInspector(owner, *row.control, row.how, row.at));
  QCOMPARE(ShownFields(owner), ModelledFields(row.value, row.format));
  QCOMPARE(FieldText(owner, "Format"), row.formatName);
  if (row.opened) row.opened();
  // The expected row is the one selected after the key, and the fields must then follow to that
  // step's value.
  QCOMPARE(PressInSteps(owner, Qt::Key_Up), row.stepBefore);
  QCOMPARE(ShownFields(owner), ModelledFields(row.valueBefore, row.format));
  if (row.stepped) row.stepped();
  // A failed check inside a callback leaves only the callback, so the failure is picked up here
  // before the window is closed.
  if (QTest::currentTestFailed()) return;
  QVERIFY(CloseWithEscape(owner, *row.control));
}

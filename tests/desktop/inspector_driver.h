#pragma once
// The inspector as a user reaches it from a program's window: opened from a control by
// Ctrl+I, by its context menu from the keyboard or a right click, read field by field,
// stepped through with the keyboard, and closed with Escape.
#include <QStringList>
#include <functional>
#include <QTest>
#include <QWidget>

#include "inspection_model.h"
#include "ui/application.h"
#include "ui/form.h"
#include "ui/qt/qt_access.h"

// Creates the program's window with its inspector attached, as its main block does, shows
// it and waits until it is active.
template <class Form>
bool CreateWithInspector(Form*& form) {
  Application->CreateForm(form);
  AttachInspector(*form);
  form->Show();
  return QTest::qWaitForWindowActive(WindowOf(*form));
}

// How the user asks for the inspector on the focused control.
enum class OpenedBy { CtrlI, ShiftF10, MenuKey, RightClick };

// Gives `control` the focus and asks for the inspector on it (a right click at `at`, in
// the control's pixels); true once the inspector is the active window.
bool OpenInspector(const TForm& owner, TControl& control, OpenedBy how, QPoint at = {8, 8});
// The inspector window over `owner`, shown or not; null before it was first opened.
QWidget* InspectorOf(const TForm& owner);
// The text of one of the inspector's fields ("ExactValue", "Notice", ...).
QString FieldText(const TForm& owner, const char* field);
// The number fields that the models give, as the inspector shows them (digits grouped).
QStringList ShownFields(const TForm& owner);
QStringList ModelledFields(Extended value, NumberFormat format);
// Presses `key` in the steps table and reports the row then selected.
int PressInSteps(const TForm& owner, Qt::Key key);
// The items a right click on `control` offers, as "caption<Tab>shortcut", a greyed one
// with "~" in front, a separator as "-"; the menu is closed again with Escape.
QStringList ContextMenuItems(TControl& control, QPoint at = {8, 8});
// What a number's field offers with nothing selected: the edit entries, then Copy link and
// Inspect.
inline const QStringList kNumberMenu{"Undo\tCtrl+Z", "-", "~Cut\tCtrl+X", "~Copy\tCtrl+C", "Paste\tCtrl+V",
                                     "-", "Select All\tCtrl+A", "-", "Copy link", "Inspect\tCtrl+I"};
// Escape in the inspector; true once it is hidden and `owner` is active again with the
// focus on `focus`.
bool CloseWithEscape(const TForm& owner, const TControl& focus);

// One row of a program's table: a number the inspector is opened on, as a user reaches it,
// and the step before it chosen with the keyboard in the steps table.
struct InspectedNumber {
  TControl* control;  // where it is opened from, and the focus goes back to
  OpenedBy how;
  QPoint at;       // a right click's point, in the control's pixels
  Extended value;  // the number, as the program stored it
  NumberFormat format;
  QString formatName;
  int stepBefore;         // the steps table's row above the last, chosen by Up
  Extended valueBefore;   // and its number
  std::function<void()> opened = {};   // what else holds once it is open
  std::function<void()> stepped = {};  // and once the step before is chosen
};
// Opens the inspector as the row says, compares its fields with the models, chooses the
// step before with Up, compares again and closes it with Escape, the focus back where it
// was opened. The failures are QtTest's, in the calling test.
void CheckInspected(const TForm& owner, const InspectedNumber& row);

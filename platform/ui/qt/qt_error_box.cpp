#include "qt_error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include "ui/window_system.h"

ErrorReportBox::ErrorReportBox(QWidget* parent) : QMessageBox(parent) {
  setIcon(QMessageBox::Critical);
  setTextFormat(Qt::PlainText);  // a message quoting "<b>" is shown as typed
  setStandardButtons(QMessageBox::Ok);
  setDefaultButton(QMessageBox::Ok);
}

void ErrorReportBox::Prepare(const std::string& caption, const std::string& text,
                             const std::string& copyText) {
  setWindowTitle(QString::fromStdString(caption));
  setText(QString::fromStdString(text));
  copyText_ = QString::fromStdString(copyText);
}

// Handled here rather than left to Qt, which copies from message boxes on Windows only.
void ErrorReportBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(copyText_);
    event->accept();
    return;
  }
  QMessageBox::keyPressEvent(event);
}

namespace {

// The box over `window`, made the first time and kept as the window's child from then on.
// Qt's X11 backend keeps about 2 KB for every top-level window ever made, so a box made
// anew for every report would grow the program by that much each time.
ErrorReportBox& BoxOver(QWidget* window) {
  if (!window) {  // no window active: over the first form
    for (QWidget* topLevel : QApplication::topLevelWidgets()) {
      if (dynamic_cast<ErrorReportBox*>(topLevel) || !topLevel->isVisible()) continue;
      window = topLevel;
      break;
    }
  }
  if (auto* box = window ? window->findChild<ErrorReportBox*>(QString(), Qt::FindDirectChildrenOnly) : nullptr)
    return *box;
  return *new ErrorReportBox(window);  // owned by its window; none only when no window is up
}

}  // namespace

namespace window_system {

void ShowErrorBox(const std::string& caption, const std::string& text, const std::string& copyText) {
  // The window the user was in (the last box may still be the active window for a moment
  // after it closed).
  QWidget* active = QApplication::activeWindow();
  if (auto* lastBox = dynamic_cast<ErrorReportBox*>(active)) active = lastBox->parentWidget();
  ErrorReportBox& box = BoxOver(active);
  box.Prepare(caption, text, copyText);
  box.exec();  // application-modal: the other windows take no input meanwhile
  if (!box.parentWidget()) delete &box;
}

}  // namespace window_system

#include "qt_error_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMetaObject>
#include <QPointer>

#include "ui/window_system.h"

ErrorReportBox::ErrorReportBox(QWidget* parent) : QMessageBox(parent) {
  setIcon(QMessageBox::Critical);
  setTextFormat(Qt::PlainText);  // a message quoting "<b>" is shown as typed
  setStandardButtons(QMessageBox::Ok);
  setDefaultButton(QMessageBox::Ok);
}

void ErrorReportBox::Prepare(const std::string& caption, const std::string& text,
                             const std::string& message) {
  setWindowTitle(QString::fromStdString(caption));
  setText(QString::fromStdString(text));
  message_ = QString::fromStdString(message);
}

// Windows' own message boxes copy this layout, which users paste into their reports.
QString ErrorReportBox::CopyText() const {
  const QString rule = QStringLiteral("---------------------------\n");
  QString buttons;
  for (const QAbstractButton* button : this->buttons())
    buttons += QString(button->text()).remove(u'&') + QStringLiteral("   ");
  return rule + windowTitle() + u'\n' + rule + message_ + u'\n' + rule + buttons + u'\n' + rule;
}

// Handled here rather than left to Qt, which copies from message boxes on Windows only.
void ErrorReportBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(CopyText());
    event->accept();
    return;
  }
  QMessageBox::keyPressEvent(event);
}

namespace window_system {

void ShowErrorBox(const std::string& caption, const std::string& text, const std::string& message) {
  const QPointer<QWidget> window = QApplication::activeWindow();
  const QPointer<QWidget> focus = QApplication::focusWidget();
  {
    ErrorReportBox box(window);
    box.Prepare(caption, text, message);
    box.exec();  // application-modal: the other windows take no input meanwhile
  }
  // Queued: the window system first settles the box's own deactivation, which would
  // otherwise undo an activation requested at once.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [window, focus] {
        if (window) window->activateWindow();
        if (focus) focus->setFocus(Qt::ActiveWindowFocusReason);
      },
      Qt::QueuedConnection);
}

}  // namespace window_system

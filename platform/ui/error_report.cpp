#include "error_report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMetaObject>
#include <QClipboard>
#include <QKeyEvent>
#include <QPointer>

std::string ErrorReportText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
  return message;
}

ErrorReportBox::ErrorReportBox(const std::string& title, const std::string& message,
                               QWidget* parent)
    : QMessageBox(parent) {
  setIcon(QMessageBox::Critical);
  setWindowTitle(QString::fromStdString(title));
  setTextFormat(Qt::PlainText);  // a message quoting "<b>" is shown as typed
  setText(QString::fromStdString(ErrorReportText(message)));
  setStandardButtons(QMessageBox::Ok);
  setDefaultButton(QMessageBox::Ok);
}

// Windows' own message boxes copy this layout, which users paste into their reports.
QString ErrorReportBox::CopyText() const {
  const QString rule = QStringLiteral("---------------------------\n");
  QString buttons;
  for (const QAbstractButton* button : this->buttons())
    buttons += QString(button->text()).remove(u'&') + QStringLiteral("   ");
  return rule + windowTitle() + u'\n' + rule + text() + u'\n' + rule + buttons + u'\n' + rule;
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

void ShowErrorReport(const std::string& title, const std::string& message) {
  const QPointer<QWidget> window = QApplication::activeWindow();
  const QPointer<QWidget> focus = QApplication::focusWidget();
  {
    ErrorReportBox box(title, message, window);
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

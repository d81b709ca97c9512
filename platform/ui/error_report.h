#pragma once
// The error report: a modal box with the application title as caption, the stop icon, the
// message and one OK button. Ctrl+C copies caption and message, laid out as on Windows.
#include <QMessageBox>
#include <string>

// The message as shown: a full stop is added when it is not empty and its last byte sorts
// above "." (so "!" or "." are kept as they are, while a letter, a digit or any byte of a
// multi-byte UTF-8 character gets one).
std::string ErrorReportText(const std::string& message);

class ErrorReportBox : public QMessageBox {
 public:
  ErrorReportBox(const std::string& title, const std::string& message, QWidget* parent);
  // What Ctrl+C puts on the clipboard.
  QString CopyText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// Shows the box and waits for OK; afterwards the window that was active, and its focused
// control, are active again.
void ShowErrorReport(const std::string& title, const std::string& message);

#pragma once
// The error report's box on Qt: a QMessageBox with the stop icon and OK.
#include <QMessageBox>
#include <string>

class ErrorReportBox : public QMessageBox {
 public:
  explicit ErrorReportBox(QWidget* parent);
  // Sets what the box shows, and the whole message that Ctrl+C copies.
  void Prepare(const std::string& caption, const std::string& text, const std::string& message);
  // What Ctrl+C puts on the clipboard, laid out as Windows' own boxes copy themselves.
  QString CopyText() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString message_;
};

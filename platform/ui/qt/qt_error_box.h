#pragma once
// The error report's box on Qt: a QMessageBox with the stop icon and OK.
#include <QMessageBox>
#include <string>

class ErrorReportBox : public QMessageBox {
 public:
  explicit ErrorReportBox(QWidget* parent);
  // Sets what the box shows, and what Ctrl+C copies.
  void Prepare(const std::string& caption, const std::string& text, const std::string& copyText);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString copyText_;
};

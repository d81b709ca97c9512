#pragma once
// The top-level Qt window behind a form. It tells the form when it is resized (to keep
// aligned controls in place) and when it has been closed (to end the program).
#include <QWidget>
#include <functional>

class FormWindow : public QWidget {
 public:
  std::function<void()> onResized;
  std::function<void()> onClosed;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

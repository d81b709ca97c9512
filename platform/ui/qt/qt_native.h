#pragma once
// What the Qt backend keeps for a window and for a control. Only the backend and its own
// tests (qt_access.h) look in here.
#include <QButtonGroup>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "ui/window_system.h"

// The top-level widget of a form: it tells the layer when it is resized (to keep aligned
// controls in place) and when it has been closed (to end the program). An owned form's
// window is a tool window over its owner's: hidden, not destroyed, when closed.
class FormWindow : public QWidget {
 public:
  FormWindow(window_system::WindowEvents events, QWidget* owner);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  window_system::WindowEvents events_;
};

struct NativeWindow {
  QPointer<FormWindow> widget;
};

struct NativeControl {
  window_system::ControlKind kind;
  // A QPushButton, QLineEdit, QLabel, QPlainTextEdit (memos and texts), QGroupBox,
  // TextTable or DrawingView (qt_widgets.h); null once the window that owns it is gone.
  QPointer<QWidget> widget;
  window_system::ControlEvents events;
  QButtonGroup* radioButtons = nullptr;  // radio groups: the buttons, ids = item indexes
  bool menuTaken = false;                // the layer gives its context menu
};

namespace qt {
// Reports the control's keys and context menu requests to the layer (edits, memos, texts
// and tables).
void ReportInput(NativeControl& control);
}  // namespace qt

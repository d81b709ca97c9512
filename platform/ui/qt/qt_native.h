#pragma once
// What the Qt backend keeps for a window and for a control. Only the backend and its own
// tests (qt_access.h) look in here.
#include <QButtonGroup>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "ui/window_system.h"

// The top-level widget of a form: it reports its resizing, the user's asking to close it
// (the layer hides it), the keys none of its controls took and its going to the taskbar
// and back. An owned form's window is a tool window over its owner's.
class FormWindow : public QWidget {
 public:
  FormWindow(window_system::WindowEvents events, QWidget* owner);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  window_system::WindowEvents events_;
  bool minimised_ = false;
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

class QKeyEvent;

namespace qt {
// The layer's KeyPress for a Qt key: the letter as the layout gives it (Qt's key code).
window_system::KeyPress Normalised(const QKeyEvent& event);
// Reports the control's keys and context menu requests to the layer (edits, memos, texts
// and tables).
void ReportInput(NativeControl& control);
}  // namespace qt

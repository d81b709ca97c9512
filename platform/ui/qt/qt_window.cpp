// A form's window on Qt.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "qt_font.h"
#include "qt_native.h"

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  events_.Resized();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted()) events_.Closed();
}

namespace window_system {

void NativeWindowDeleter::operator()(NativeWindow* window) const {
  delete window->widget;
  delete window;
}

NativeWindowPtr CreateFormWindow(WindowEvents events) {
  auto* widget = new FormWindow(std::move(events));
  widget->setFont(FormFont());
  widget->setBackgroundRole(QPalette::Window);  // clBtnFace: the face of windows and buttons
  widget->setAutoFillBackground(true);
  return NativeWindowPtr(new NativeWindow{widget});
}

void SetWindowCaption(NativeWindow& window, const std::string& caption) {
  window.widget->setWindowTitle(QString::fromStdString(caption));
}

void PlaceWindow(NativeWindow& window, int left, int top, int clientWidth, int clientHeight) {
  window.widget->move(left, top);
  window.widget->setFixedSize(clientWidth, clientHeight);
}

Bounds WindowFrame(const NativeWindow& window) {
  const QRect frame = window.widget->frameGeometry();
  return {frame.x(), frame.y(), frame.width(), frame.height()};
}

// The screen that holds the frame's top-left corner, else the window's own; without a
// screen (none attached) the frame itself, so that nothing moves.
Bounds WorkArea(const NativeWindow& window) {
  const QScreen* screen = QGuiApplication::screenAt(window.widget->frameGeometry().topLeft());
  if (!screen) screen = window.widget->screen();
  if (!screen) return WindowFrame(window);
  const QRect area = screen->availableGeometry();
  return {area.x(), area.y(), area.width(), area.height()};
}

// QWidget::move places the frame's top-left corner.
void MoveWindow(NativeWindow& window, int left, int top) { window.widget->move(left, top); }

int ClientWidth(const NativeWindow& window) { return window.widget->width(); }
int ClientHeight(const NativeWindow& window) { return window.widget->height(); }

void ShowWindow(NativeWindow& window) {
  window.widget->show();
  window.widget->activateWindow();
}

void CloseWindow(NativeWindow& window) { window.widget->close(); }

}  // namespace window_system

// A form's window on Qt.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "form_font.h"
#include "qt_native.h"

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (events_.Resized) events_.Resized();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted() && events_.Closed) events_.Closed();
}

namespace {

// The window keeps its position where it fits; otherwise it moves just enough to lie
// within the available area of its screen (its top-left corner first, when too big).
void KeepOnScreen(QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QScreen* screen = QGuiApplication::screenAt(frame.topLeft());
  if (!screen) screen = window.screen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
  const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
  if (left != frame.left() || top != frame.top()) window.move(left, top);
}

}  // namespace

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
  KeepOnScreen(*window.widget);
}

int ClientWidth(const NativeWindow& window) { return window.widget->width(); }
int ClientHeight(const NativeWindow& window) { return window.widget->height(); }

void ShowWindow(NativeWindow& window) {
  window.widget->show();
  KeepOnScreen(*window.widget);  // now with the frame the window system gave it
  window.widget->activateWindow();
}

void CloseWindow(NativeWindow& window) { window.widget->close(); }

}  // namespace window_system

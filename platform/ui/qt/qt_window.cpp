// A form's window on Qt.
#include <QCloseEvent>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QKeyEvent>

#include "qt_font.h"
#include "qt_native.h"

// A tool window stays above its owner and has no taskbar button.
FormWindow::FormWindow(window_system::WindowEvents events, QWidget* owner)
    : QWidget(owner, owner ? Qt::Tool : Qt::Window), events_(std::move(events)) {}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (events_.KeyPressed(qt::Normalised(*event))) return;
  QWidget::keyPressEvent(event);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  events_.Resized();
}

// The window stays until the layer hides it.
void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  events_.CloseAsked();
}

// Told once each way, however often the window system repeats the state.
void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange || isMinimized() == minimised_) return;
  minimised_ = isMinimized();
  if (minimised_)
    events_.Minimised();
  else
    events_.Restored();
}

namespace window_system {

void NativeWindowDeleter::operator()(NativeWindow* window) const {
  delete window->widget;
  delete window;
}

NativeWindowPtr CreateFormWindow(WindowEvents events, NativeWindow* owner) {
  auto* widget = new FormWindow(std::move(events), owner ? owner->widget.data() : nullptr);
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
  QWidget* widget = window.widget;
  widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
  widget->show();
  widget->raise();
  widget->activateWindow();
}

void RevealWindow(NativeWindow& window) {
  QWidget* widget = window.widget;
  widget->setAttribute(Qt::WA_ShowWithoutActivating, true);
  widget->show();
  widget->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

void HideWindow(NativeWindow& window) { window.widget->hide(); }

bool IsWindowShown(const NativeWindow& window) { return window.widget && window.widget->isVisible(); }
// A box over the window (the error report, its child) may still be the active window for a
// moment after it closed.
bool IsWindowActive(const NativeWindow& window) {
  QWidget* active = QApplication::activeWindow();
  if (active && active != window.widget && qobject_cast<QMessageBox*>(active)) active = active->parentWidget();
  return window.widget && active == window.widget;
}

}  // namespace window_system

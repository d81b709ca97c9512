// A form's window on Qt.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QKeyEvent>

#include "qt_font.h"
#include "qt_native.h"

FormWindow::FormWindow(window_system::WindowEvents events, QWidget* owner)
    : QWidget(owner, owner ? Qt::Tool : Qt::Window), events_(std::move(events)) {
  // A tool window stays above its owner and has no taskbar button.
  if (owner) owner->installEventFilter(this);
}

// Escape, which none of an owned window's controls takes, closes it as its close box does.
void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (parentWidget() && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Qt leaves a child window up when its parent is hidden; an owned window goes with it.
bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous()) hide();
  return false;
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  events_.Resized();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (!event->isAccepted()) return;
  // The owner gets the keyboard back at once, not whenever the window manager gets round to it.
  QWidget* owner = parentWidget();
  if (owner && isActiveWindow()) owner->activateWindow();
  events_.Closed();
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

void CloseWindow(NativeWindow& window) { window.widget->close(); }

bool IsWindowShown(const NativeWindow& window) { return window.widget && window.widget->isVisible(); }

}  // namespace window_system

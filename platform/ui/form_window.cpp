/*
 * Lets Qt handle each event first, then calls the callback; a refused close calls none.
 */
#include "form_window.h"

#include <QCloseEvent>

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (onResized) onResized();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted() && onClosed) onClosed();
}

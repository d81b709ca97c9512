// The edits on Qt refuse a paste longer than paste_limit::kLongest, however it comes (the
// keys, the middle button's selection, a drop, the edit's own menu): the line edit, whose
// paste is not one overridable step, at each way in; the memo where it inserts.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QToolTip>
#include <limits>

#include "qt_widgets.h"
#include "ui/paste_limit.h"

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(std::numeric_limits<int>::max());  // Qt's default would cut typing at 32767
}

bool RefusesPaste(QWidget* edit, const QString& pasted) {
  const auto length = static_cast<std::size_t>(pasted.size());
  if (length <= paste_limit::kLongest) return false;
  QApplication::beep();
  const QLocale locale = QLocale::system();
  const std::string text = paste_limit::RefusalText(locale.toString(qlonglong(length)).toStdString(),
                                                    locale.toString(qlonglong(paste_limit::kLongest)).toStdString());
  // Shown as Windows shows an edit's balloon: at the edit's bottom middle, until the next
  // key, click or loss of focus.
  QToolTip::showText(edit->mapToGlobal(QPoint(edit->width() / 2, edit->height())),
                     QStringLiteral("<b>%1</b><br>%2")
                         .arg(QString::fromUtf8(paste_limit::kTitle), QString::fromStdString(text).toHtmlEscaped()),
                     edit);
  return true;
}

bool LineEdit::Refuses(const QString& pasted) { return !isReadOnly() && RefusesPaste(this, pasted); }

void LineEdit::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste) && Refuses(QApplication::clipboard()->text())) return;
  QLineEdit::keyPressEvent(event);
}

void LineEdit::mouseReleaseEvent(QMouseEvent* event) {
  const QClipboard* clipboard = QApplication::clipboard();
  if (event->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
      Refuses(clipboard->text(QClipboard::Selection)))
    return;
  QLineEdit::mouseReleaseEvent(event);
}

void LineEdit::dropEvent(QDropEvent* event) {
  if (event->mimeData()->hasText() && Refuses(event->mimeData()->text())) {
    event->ignore();
    return;
  }
  QLineEdit::dropEvent(event);
}

// Qt's own menu, where the layer gives the edit no commands: its Paste checks first.
void LineEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
    paste->disconnect();
    connect(paste, &QAction::triggered, this, [this] {
      if (!Refuses(QApplication::clipboard()->text())) QLineEdit::paste();
    });
  }
  menu->popup(event->globalPos());
}

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {}

void Memo::insertFromMimeData(const QMimeData* source) {
  if (source->hasText() && !isReadOnly() && RefusesPaste(this, source->text())) return;
  QPlainTextEdit::insertFromMimeData(source);
}

// What the user asks of a control on Qt: its keys and its context menu requests go to the
// layer in the layer's terms; the menu the layer hands back is shown here, and the edit
// commands it chooses are the widgets' own.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTimer>
#include <memory>

#include "qt_native.h"

namespace {

using window_system::ControlKind;

}  // namespace

window_system::KeyPress qt::Normalised(const QKeyEvent& event) {
  using window_system::Key;
  window_system::KeyPress key;
  const int code = event.key();
  if (code >= Qt::Key_A && code <= Qt::Key_Z) {
    key.key = Key::Letter;
    key.letter = static_cast<char>('A' + (code - Qt::Key_A));
  } else if (code == Qt::Key_Escape) {
    key.key = Key::Escape;
  } else if (code == Qt::Key_Menu) {
    key.key = Key::Menu;
  } else if (code == Qt::Key_F10) {
    key.key = Key::F10;
  }
  const Qt::KeyboardModifiers held = event.modifiers();
  if (held & Qt::ShiftModifier) key.modifiers |= window_system::kShift;
  if (held & Qt::ControlModifier) key.modifiers |= window_system::kCtrl;
  if (held & Qt::AltModifier) key.modifiers |= window_system::kAlt;
  if (held & Qt::MetaModifier) key.modifiers |= window_system::kMeta;
  return key;
}

namespace {

// Watches the control (and a scroll area's viewport, which takes its mouse events).
class InputReporter : public QObject {
 public:
  explicit InputReporter(NativeControl& control) : QObject(control.widget), control_(control) {
    control.widget->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control.widget)) area->viewport()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ContextMenu: {
        if (!control_.menuTaken) return false;
        auto* request = static_cast<QContextMenuEvent*>(event);
        const QPoint at = static_cast<QWidget*>(watched)->mapTo(control_.widget, request->pos());
        control_.events.MenuRequested({{at.x(), at.y()}, request->reason() != QContextMenuEvent::Mouse});
        return true;
      }
      // Ctrl+letter comes to the control as a key, whatever shortcut the application has.
      case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent*>(event)->modifiers() == Qt::ControlModifier) event->accept();
        return false;
      case QEvent::KeyPress: return control_.events.KeyPressed(qt::Normalised(*static_cast<QKeyEvent*>(event)));
      default: return false;
    }
  }

 private:
  NativeControl& control_;
};

QPlainTextEdit* PlainText(const NativeControl& control) { return qobject_cast<QPlainTextEdit*>(control.widget.data()); }
QLineEdit* LineEdit(const NativeControl& control) { return qobject_cast<QLineEdit*>(control.widget.data()); }

// A position in Qt's text (UTF-16) as an offset into the UTF-8 the layer reads.
int Utf8Offset(const QString& text, int position) { return static_cast<int>(text.left(position).toUtf8().size()); }

}  // namespace

namespace qt {

void ReportInput(NativeControl& control) {
  if (control.kind == ControlKind::Edit || control.kind == ControlKind::Memo || control.kind == ControlKind::Text ||
      control.kind == ControlKind::Table || control.kind == ControlKind::Picture)
    new InputReporter(control);
}

}  // namespace qt

namespace window_system {

void TakeContextMenu(NativeControl& control, bool taken) { control.menuTaken = taken; }

// Opened from the keyboard, the first item that can be chosen is highlighted, so that
// Enter gives it. Qt hides the menu before it triggers the item, so a choice is told at
// once; a menu closed with none is told once Qt is done closing it. Neither is told if the
// control went first.
void ShowMenu(NativeControl& control, const std::vector<MenuItem>& items, Point at, bool fromKeyboard,
              ChoiceCallback chosen) {
  QWidget* widget = control.widget;
  widget->setFocus(Qt::PopupFocusReason);
  auto* menu = new QMenu(widget);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  auto told = std::make_shared<bool>(false);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].caption.empty()) {
      menu->addSeparator();
      continue;
    }
    QString text = QString::fromStdString(items[i].caption).replace('&', "&&");
    if (!items[i].shortcut.empty()) text += '\t' + QString::fromStdString(items[i].shortcut);
    QAction* action = menu->addAction(text);
    action->setEnabled(items[i].enabled);
    QObject::connect(action, &QAction::triggered, widget, [told, chosen, i] {
      *told = true;
      chosen(static_cast<int>(i));
    });
  }
  QObject::connect(menu, &QMenu::aboutToHide, widget, [widget, told, chosen] {
    QTimer::singleShot(0, widget, [told, chosen] {
      if (!*told) chosen(-1);
    });
  });
  menu->popup(widget->mapToGlobal(QPoint(at.X, at.Y)));
  if (fromKeyboard)
    for (QAction* action : menu->actions())
      if (action->isEnabled() && !action->isSeparator()) {
        menu->setActiveAction(action);
        break;
      }
}

TextRange Selection(const NativeControl& control) {
  if (const QLineEdit* edit = LineEdit(control)) {
    const QString text = edit->text();
    if (!edit->hasSelectedText()) {
      const int caret = Utf8Offset(text, edit->cursorPosition());
      return {caret, caret};
    }
    const int start = edit->selectionStart();
    return {Utf8Offset(text, start), Utf8Offset(text, start + static_cast<int>(edit->selectedText().size()))};
  }
  if (const QPlainTextEdit* plain = PlainText(control)) {
    const QString text = plain->toPlainText();
    const QTextCursor cursor = plain->textCursor();
    return {Utf8Offset(text, cursor.selectionStart()), Utf8Offset(text, cursor.selectionEnd())};
  }
  return {};
}

void PutCaretAt(NativeControl& memo, Point at) {
  QPlainTextEdit* plain = PlainText(memo);
  if (!plain) return;
  plain->setTextCursor(plain->cursorForPosition(plain->viewport()->mapFrom(plain, QPoint(at.X, at.Y))));
}

Bounds CaretBounds(const NativeControl& control) {
  QRect box;
  if (const QPlainTextEdit* plain = PlainText(control)) {
    box = plain->cursorRect().translated(plain->viewport()->mapTo(plain, QPoint(0, 0)));
  } else if (const QLineEdit* edit = LineEdit(control)) {
    box = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  } else if (const auto* table = qobject_cast<const QTableView*>(control.widget.data())) {
    const QModelIndex current = table->currentIndex();
    if (!current.isValid()) return {};
    const QRect row = table->visualRect(current.siblingAtColumn(0));
    box = QRect(table->viewport()->mapTo(table, row.topLeft()), QSize(table->viewport()->width(), row.height()));
  }
  return {box.x(), box.y(), box.width(), box.height()};
}

void EditText(NativeControl& control, EditAction action) {
  if (QLineEdit* edit = LineEdit(control)) {
    switch (action) {
      case EditAction::Undo: edit->undo(); break;
      case EditAction::Cut: edit->cut(); break;
      case EditAction::Copy: edit->copy(); break;
      case EditAction::Paste: edit->paste(); break;
      case EditAction::SelectAll: edit->selectAll(); break;
    }
  } else if (QPlainTextEdit* plain = PlainText(control)) {
    switch (action) {
      case EditAction::Undo: plain->undo(); break;
      case EditAction::Cut: plain->cut(); break;
      case EditAction::Copy: plain->copy(); break;
      case EditAction::Paste: plain->paste(); break;
      case EditAction::SelectAll: plain->selectAll(); break;
    }
  }
}

bool CanUndo(const NativeControl& control) {
  if (const QLineEdit* edit = LineEdit(control)) return edit->isUndoAvailable() && !edit->isReadOnly();
  if (const QPlainTextEdit* plain = PlainText(control)) return !plain->isReadOnly() && plain->document()->isUndoAvailable();
  return false;
}

void CopyToClipboard(const std::string& text) { QApplication::clipboard()->setText(QString::fromStdString(text)); }

Capabilities PlatformCapabilities() { return {}; }

}  // namespace window_system

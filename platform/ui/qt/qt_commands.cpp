// Commands on Qt: the control's context menu lists them, and Ctrl with a command's key
// gives it while the control has the focus.
#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>

#include "qt_native.h"

namespace {

using window_system::Command;

// Watches the control (and a scroll area's viewport, which takes its mouse events) for the
// ways a user asks for its menu or gives a command.
class CommandMenu : public QObject {
 public:
  CommandMenu(QWidget* control, std::vector<Command> commands)
      : QObject(control), control_(control), commands_(std::move(commands)) {
    control->setContextMenuPolicy(Qt::PreventContextMenu);  // ours comes from the filter
    control->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) area->viewport()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::ContextMenu: {
        auto* request = static_cast<QContextMenuEvent*>(event);
        if (request->reason() == QContextMenuEvent::Mouse) {
          MoveCaretTo(static_cast<QWidget*>(watched), request->pos());
          Open(request->globalPos(), false);
        } else {
          Open(KeyboardMenuPosition(), true);
        }
        return true;
      }
      case QEvent::ShortcutOverride:  // Ctrl+key is ours, not an application shortcut's
        if (CommandFor(*static_cast<QKeyEvent*>(event))) event->accept();
        return false;
      case QEvent::KeyPress: return KeyPressed(*static_cast<QKeyEvent*>(event));
      default: return false;
    }
  }

 private:
  const Command* CommandFor(const QKeyEvent& key) const {
    if (key.modifiers() != Qt::ControlModifier) return nullptr;
    for (const Command& command : commands_)
      if (command.key != 0 && key.key() == command.key) return &command;
    return nullptr;
  }

  bool KeyPressed(const QKeyEvent& key) {
    if (const Command* command = CommandFor(key)) {
      command->chosen();
      return true;
    }
    // Shift+F10 comes only as a key. So does the Menu key where the window system sends no
    // menu request for it; where it does (X11), the request comes first and the key then
    // goes to the open menu.
    const bool menuKey = key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier;
    const bool shiftF10 = key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
    if (!menuKey && !shiftF10) return false;
    Open(KeyboardMenuPosition(), true);
    return true;
  }

  // A right click in a memo first puts the caret where it clicked, so that the command
  // reads the line the user pointed at.
  void MoveCaretTo(QWidget* target, QPoint at) {
    auto* memo = qobject_cast<QPlainTextEdit*>(control_);
    if (!memo) return;
    const QPoint inViewport = memo->viewport()->mapFrom(target, at);
    memo->setTextCursor(memo->cursorForPosition(inViewport));
  }

  // Below the caret in a memo, else below the control, so that the menu hides neither.
  QPoint KeyboardMenuPosition() const {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control_))
      return memo->viewport()->mapToGlobal(memo->cursorRect().bottomLeft());
    return control_->mapToGlobal(QPoint(0, control_->height()));
  }

  // Opened from the keyboard, the first item is highlighted so that Enter gives it.
  void Open(QPoint at, bool fromKeyboard) {
    auto* menu = new QMenu(control_);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Command& command : commands_) {
      QAction* item = menu->addAction(QString::fromStdString(command.caption).replace('&', "&&"));
      if (command.key != 0) item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(command.key)));
      item->setShortcutContext(Qt::WidgetShortcut);  // shown in the item; the filter gives it
      const Command* given = &command;
      connect(item, &QAction::triggered, this, [given] { given->chosen(); });
    }
    menu->popup(at);
    if (fromKeyboard && !menu->actions().isEmpty()) menu->setActiveAction(menu->actions().front());
  }

  QWidget* control_;
  std::vector<Command> commands_;
};

}  // namespace

namespace window_system {

// Deleting a filter takes it off the widgets it watched.
void SetCommands(NativeControl& control, std::vector<Command> commands) {
  const QObjectList children = control.widget->children();  // a copy: deleting changes the list
  for (QObject* child : children) delete dynamic_cast<CommandMenu*>(child);
  control.widget->setContextMenuPolicy(Qt::DefaultContextMenu);
  if (!commands.empty()) new CommandMenu(control.widget, std::move(commands));
}

// A caret after the text's final line break (where a run's listing leaves it) is at the
// end of the last line: that break starts no line of its own.
int CaretLine(const NativeControl& memo) {
  const QTextCursor caret = static_cast<const QPlainTextEdit*>(memo.widget.data())->textCursor();
  const QTextBlock block = caret.block();
  const bool afterFinalBreak = block.blockNumber() > 0 && !block.next().isValid() && block.length() == 1;
  return block.blockNumber() - (afterFinalBreak ? 1 : 0);
}

}  // namespace window_system

// The contract on Qt: Qt Test's keys and clicks on the real widgets, the menu read from
// the popup Qt shows, the clipboard Qt keeps.
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <iostream>

#include "contract.h"
#include "ui/qt/qt_native.h"

namespace {

// Drives real Qt widgets with Qt Test's keys and clicks, and reads the menu, clipboard, focus and
// error box back from what QApplication reports at that moment. The menu is the active popup, if
// that popup is a QMenu. main ticks the run every 10 ms through calls posted to an event loop,
// until a tick returns false and quits the loop; the run's failures then decide the exit code.
QMenu* ShownQMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

class QtDriver : public ContractDriver {
 public:
  std::string Backend() const override { return "qt"; }

  void Focus(TControl& control) override {
    QWidget* widget = control.Native().widget;
    widget->window()->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
  }

  void Press(UserPress press) override {
    Qt::Key key = Qt::Key_unknown;
    switch (press.key) {
      // Qt numbers its letter keys in order from Key_A, so 'C' gives Key_A + 2; the letter has to
      // be a capital from A to Z.
      case UserKey::Letter: key = static_cast<Qt::Key>(Qt::Key_A + (press.letter - 'A')); break;
      case UserKey::Escape: key = Qt::Key_Escape; break;
      case UserKey::Menu: key = Qt::Key_Menu; break;
      case UserKey::F10: key = Qt::Key_F10; break;
      case UserKey::Down: key = Qt::Key_Down; break;
      case UserKey::Up: key = Qt::Key_Up; break;
      case UserKey::Enter: key = Qt::Key_Return; break;
    }
    Qt::KeyboardModifiers modifiers;
    if (press.ctrl) modifiers |= Qt::ControlModifier;
    if (press.shift) modifiers |= Qt::ShiftModifier;
    // keyClick delivers to the very widget it is given, so an open popup has to be picked ahead of
    // the focused widget, as Qt does for real keys.
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = QApplication::focusWidget();
    if (target) QTest::keyClick(target, key, modifiers);
  }

  void RightClick(TControl& control, int x, int y) override {
    QWidget* widget = control.Native().widget;
    QWidget* window = widget->window();
    // The click goes to the window, so that Qt itself finds the widget under the point and raises
    // the context menu event, which a click sent to a widget would not do. Hence the point is
    // mapped to the window.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, widget->mapTo(window, QPoint(x, y)));
  }

  std::vector<std::string> ShownMenu() override {
    std::vector<std::string> items;
    QMenu* menu = ShownQMenu();
    if (!menu || !menu->isVisible()) return items;
    for (QAction* action : menu->actions()) {
      if (action->isSeparator()) {
        items.push_back("-");
        continue;
      }
      // Qt writes a literal ampersand as two, so "Cut && Paste" reads "Cut & Paste". The tab is
      // added when there is no shortcut, to keep one form for every item.
      QString text = action->text().replace("&&", "&");
      if (!text.contains('\t')) text += '\t';
      items.push_back((action->isEnabled() ? "" : "~") + text.toStdString());
    }
    return items;
  }

  void Choose(const std::string& caption) override {
    QMenu* menu = ShownQMenu();
    if (!menu) return;
    for (QAction* action : menu->actions())
      if (action->text().replace("&&", "&").section('\t', 0, 0).toStdString() == caption) {
        // Return triggers the menu's active action, so that has to be set first.
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
        return;
      }
  }

  std::string Clipboard() override { return QApplication::clipboard()->text().toStdString(); }
  void ClearClipboard() override { QApplication::clipboard()->setText(QString()); }

  // What the window manager's close box asks for.
  void CloseBox(TForm& form) override { form.Native().widget->close(); }
  bool Minimise(TForm& form) override {
    QWidget* window = form.Native().widget;
    // Only the minimised bit changes, so a maximised window is still maximised after Restore.
    window->setWindowState(window->windowState() | Qt::WindowMinimized);
    return true;
  }
  void Restore(TForm& form) override {
    QWidget* window = form.Native().widget;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  }
  bool ErrorBoxShown() override {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box && box->isVisible();
  }

  std::string FocusedControl() override {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || QApplication::activePopupWidget()) return focus ? focus->objectName().toStdString() : "";
    return focus->isVisible() ? focus->objectName().toStdString() : "";
  }
};

}  // namespace

// The run ticks from a timer in Qt's loop, as the platform's input arrives.
int main(int argc, char** argv) {
  Application->Initialize(argc, argv);
  int failures = 0;
  {
    QtDriver driver;
    ContractRun run(driver);
    QEventLoop loop;
    QTimer ticks;
    // Qt fires no timer within its own slot: the tick is posted, so that a box's loop, run
    // from a tick, goes on ticking.
    QObject::connect(&ticks, &QTimer::timeout, [&] {
      // The loop is the call's context object: a tick still waiting when the loop is destroyed is
      // dropped with it and never reaches a destroyed run.
      QMetaObject::invokeMethod(
          &loop, [&] {
            if (!run.Tick()) loop.quit();
          },
          Qt::QueuedConnection);
    });
    ticks.start(10);
    loop.exec();
    std::cout << run.Log();
    failures = run.Failures();
  }
  Application->Shutdown();
  return failures == 0 ? 0 : 1;
}

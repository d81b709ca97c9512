// The hooks an inspector window stands on, driven through the real widgets: an owned
// window over its owner, read-only text, a table the user selects rows in, a picture, and
// the menu the layer hands down (the keys and requests behind it are the contract's, in
// tests/ui/contract).
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWindow>

#include "layer_test_main.h"
#include "ui/qt/qt_native.h"
#include "ui/window_system.h"

namespace ws = window_system;

namespace {

// Counts the calls of a callback the layer would hand down.
struct Counter {
  int calls = 0;
  ws::Callback Callback() {
    return ws::Guarded([this] { ++calls; });
  }
};

QWidget* Widget(const ws::NativeControlPtr& control) { return control->widget; }

QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

// The items of the open menu as "caption<Tab>shortcut".
QStringList MenuItems(QMenu* menu) {
  QStringList items;
  for (QAction* action : menu->actions())
    items << action->text() + '\t' + action->shortcut().toString(QKeySequence::NativeText);
  return items;
}

}  // namespace

class WindowHooksTest : public QObject {
  Q_OBJECT

  Counter ownerClosed_, ownedClosed_, rowSelected_, minimised_, restored_;
  int escapes_ = 0;  // Escape reported to the owned window, which takes it
  ws::NativeWindowPtr owner_, owned_;
  ws::NativeControlPtr edit_, memo_, text_, table_, picture_;

  QWidget* Owner() const { return owner_->widget; }
  QWidget* Owned() const { return owned_->widget; }
  QTableView* Table() const { return static_cast<QTableView*>(Widget(table_)); }

 private slots:
  void initTestCase() {
    owner_ = ws::CreateFormWindow({.CloseAsked = ownerClosed_.Callback(), .Minimised = minimised_.Callback(),
                                   .Restored = restored_.Callback()});
    owned_ = ws::CreateFormWindow({.CloseAsked = ownedClosed_.Callback(),
                                   .KeyPressed = ws::GuardedKeys([this](const ws::KeyPress& key) {
                                     if (key.key != ws::Key::Escape) return false;
                                     ++escapes_;
                                     return true;
                                   })},
                                  owner_.get());
    ws::PlaceWindow(*owner_, 50, 50, 300, 200);
    ws::PlaceWindow(*owned_, 400, 50, 320, 400);
    edit_ = ws::CreateControl(*owner_, ws::ControlKind::Edit, "Edit1", {});
    memo_ = ws::CreateControl(*owner_, ws::ControlKind::Memo, "Memo1", {});
    ws::SetBounds(*edit_, {8, 8, 120, 21});
    ws::SetBounds(*memo_, {8, 40, 200, 150});
    text_ = ws::CreateControl(*owned_, ws::ControlKind::Text, "ExactValue", {});
    table_ = ws::CreateControl(*owned_, ws::ControlKind::Table, "Steps",
                               {.Clicked = {}, .Edited = {}, .Selected = rowSelected_.Callback()});
    picture_ = ws::CreateControl(*owned_, ws::ControlKind::Picture, "Plot", {});
    ws::SetBounds(*text_, {8, 8, 300, 60});
    ws::SetBounds(*table_, {8, 76, 300, 150});
    ws::SetBounds(*picture_, {8, 234, 300, 150});
    ws::SetTabOrder(*owned_, {text_.get(), table_.get(), picture_.get()});
    ws::ShowWindow(*owner_);
    QVERIFY(QTest::qWaitForWindowActive(Owner()));
  }

  // A tool window over its owner: no taskbar button of its own, above the owner, reused.
  void ownedWindowShowsOverItsOwner() {
    QCOMPARE(Owned()->parentWidget(), Owner());
    QCOMPARE(Owned()->windowType(), Qt::Tool);
    QVERIFY(!ws::IsWindowShown(*owned_));
    ws::ShowWindow(*owned_);
    QVERIFY(QTest::qWaitForWindowActive(Owned()));
    QVERIFY(ws::IsWindowShown(*owned_));
    ws::ShowWindow(*owner_);  // the owner in front, then the owned window raised again
    QVERIFY(QTest::qWaitForWindowActive(Owner()));
    ws::ShowWindow(*owned_);
    QVERIFY(QTest::qWaitForWindowActive(Owned()));
  }

  // Escape that no control takes goes to the window; the close box is asked of the layer,
  // and the window stays until the layer hides it.
  void escapeGoesToTheWindowFromAnyControl_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("the text") << "ExactValue";
    QTest::newRow("the table") << "Steps";
    QTest::newRow("the picture") << "Plot";
  }

  void escapeGoesToTheWindowFromAnyControl() {
    QFETCH(QString, focus);
    ws::ShowWindow(*owned_);
    QVERIFY(QTest::qWaitForWindowActive(Owned()));
    QWidget* control = Owned()->findChild<QWidget*>(focus);
    control->setFocus();
    const int before = escapes_;
    QTest::keyClick(control, Qt::Key_Escape);
    QCOMPARE(escapes_, before + 1);
    QVERIFY(ws::IsWindowShown(*owned_));
  }

  void theCloseBoxAsksAndHideWindowHides() {
    ws::ShowWindow(*owned_);
    QVERIFY(QTest::qWaitForWindowActive(Owned()));
    const int before = ownedClosed_.calls;
    Owned()->close();  // what the window manager's close box asks for
    QCOMPARE(ownedClosed_.calls, before + 1);
    QVERIFY(ws::IsWindowShown(*owned_));
    ws::HideWindow(*owned_);
    QVERIFY(!ws::IsWindowShown(*owned_));
    QVERIFY(owned_->widget);  // hidden, not destroyed
    QCOMPARE(ownerClosed_.calls, 0);
  }

  // Reported once each way, however often the state is set; showing it restores it.
  void minimisingIsReportedOnceEachWay() {
    ws::ShowWindow(*owner_);
    const int minimisedBefore = minimised_.calls, restoredBefore = restored_.calls;
    Owner()->setWindowState(Owner()->windowState() | Qt::WindowMinimized);
    Owner()->setWindowState(Owner()->windowState() | Qt::WindowMinimized);
    QCOMPARE(minimised_.calls, minimisedBefore + 1);
    ws::ShowWindow(*owner_);
    QCOMPARE(restored_.calls, restoredBefore + 1);
    QVERIFY(QTest::qWaitForWindowActive(Owner()));
  }

  void revealShowsWithoutActivating() {
    ws::HideWindow(*owned_);
    ws::ShowWindow(*owner_);
    QVERIFY(QTest::qWaitForWindowActive(Owner()));
    ws::RevealWindow(*owned_);
    QVERIFY(ws::IsWindowShown(*owned_));
    QVERIFY(ws::IsWindowActive(*owner_));
    ws::HideWindow(*owned_);
  }

  // Read-only, wrapped, scrolled only when longer than the control, selectable, and a tab stop.
  void textIsReadOnlyWrappedAndReachable() {
    ws::ShowWindow(*owned_);
    QVERIFY(QTest::qWaitForWindowActive(Owned()));
    auto* text = static_cast<QPlainTextEdit*>(Widget(text_));
    ws::SetText(*text_, "1.5");
    QCOMPARE(ws::GetText(*text_), "1.5");
    QTest::qWait(0);
    QVERIFY(!text->verticalScrollBar()->isVisible());
    text->setFocus();
    QTest::keyClicks(text, "9");
    QCOMPARE(ws::GetText(*text_), "1.5");  // typing does not change it
    QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), "1.5");

    const std::string digits(400, '7');  // one word longer than a line: wrapped, not cut
    ws::SetText(*text_, digits + "\n" + digits);
    QTest::qWait(0);
    QVERIFY(text->verticalScrollBar()->isVisible());
    QVERIFY(!text->horizontalScrollBar()->isVisible());
    QVERIFY(text->document()->documentLayout()->documentSize().width() <= text->viewport()->width());
    QCOMPARE(text->document()->blockCount(), 2);

    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(text);
    QCOMPARE(announced->text(QAccessible::Name), "ExactValue");
    QCOMPARE(ws::LineHeight(*text_), text->fontMetrics().height());
  }

  void tabVisitsTextTableAndPicture() {
    Widget(text_)->setFocus();
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"Steps", "Plot", "ExactValue"}));
  }

  // Column titles, whole rows, one at a time; the user's selections are told, the layer's not.
  void tableTellsOfTheUsersSelectionOnly() {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < 200; ++i) rows.push_back({std::to_string(i), "value " + std::to_string(i)});
    ws::SetTable(*table_, {"n", "Sum"}, rows);
    QTableView* table = Table();
    QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), "Sum");
    QCOMPARE(table->model()->rowCount(), 200);
    QCOMPARE(ws::SelectedRow(*table_), -1);

    ws::SelectRow(*table_, 150);
    QCOMPARE(ws::SelectedRow(*table_), 150);
    QCOMPARE(rowSelected_.calls, 0);
    QTest::qWait(0);
    const QRect row150 = table->visualRect(table->model()->index(150, 1));
    QVERIFY(table->viewport()->rect().contains(row150));

    table->setFocus();
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(ws::SelectedRow(*table_), 151);
    QCOMPARE(rowSelected_.calls, 1);
    QCOMPARE(table->selectionModel()->selectedIndexes().size(), 2);  // the whole row

    const QRect row152 = table->visualRect(table->model()->index(152, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, row152.center());
    QCOMPARE(ws::SelectedRow(*table_), 152);  // a single row, even with Shift
    QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(rowSelected_.calls, 2);

    QTest::keyClick(table, Qt::Key_Return);  // no editing
    QCOMPARE(table->model()->index(152, 1).data().toString(), "value 152");
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);

    ws::SelectRow(*table_, -1);
    QCOMPARE(ws::SelectedRow(*table_), -1);
    ws::SelectRow(*table_, 3);
    ws::SetTable(*table_, {"n"}, {{"1"}, {"2"}});
    QCOMPARE(ws::SelectedRow(*table_), -1);
    QCOMPARE(rowSelected_.calls, 2);
  }

  // Fills, lines, dots and texts in the picture's own pixels, and its description.
  void pictureDrawsItsDrawing() {
    ws::Drawing drawing;
    drawing.fills = {{{0, 0, 300, 150}, 0xFFFFFF}, {{10, 10, 40, 30}, 0x0000FF}};
    drawing.lines = {{.points = {{60, 100}, {290, 100}}, .colour = 0xFF0000, .width = 3}};
    drawing.dots = {{.centre = {150, 40}, .radius = 5, .colour = 0x00A000}};
    drawing.texts = {{.at = {290, 120}, .text = "2^-23", .colour = 0, .align = ws::TextAlign::End}};
    drawing.description = "Sum against n";
    ws::SetDrawing(*picture_, drawing);
    QWidget* picture = Widget(picture_);
    const QImage image = picture->grab().toImage().scaled(picture->size());
    QCOMPARE(image.pixelColor(25, 25), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(5, 5), QColor(255, 255, 255));
    QCOMPARE(image.pixelColor(200, 100), QColor(255, 0, 0));
    QCOMPARE(image.pixelColor(150, 40), QColor(0, 160, 0));
    // The text ends at x = 290 and starts below y = 120.
    const int width = picture->fontMetrics().horizontalAdvance("2^-23");
    bool inked = false, outside = false;
    for (int y = 105; y < 150; ++y)
      for (int x = 150; x < 300; ++x) {
        const bool dark = image.pixelColor(x, y).lightness() < 128;
        const bool within = y >= 120 && x >= 290 - width && x < 291;
        inked = inked || (dark && within);
        outside = outside || (dark && !within);
      }
    QVERIFY(inked);
    QVERIFY(!outside);
    QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(picture);
    QCOMPARE(announced->text(QAccessible::Name), "Plot");
    QCOMPARE(announced->text(QAccessible::Description), "Sum against n");
    QCOMPARE(picture->focusPolicy(), Qt::StrongFocus);
  }

  // The menu the layer hands down, as Qt shows it: "&" as typed, shortcuts in their column,
  // separators, a greyed item; from the keyboard the first item that can be chosen is
  // highlighted, for the mouse none. The choice is told once the menu has closed.
  void menuShowsTheLayersItems() {
    ws::ShowWindow(*owner_);
    QVERIFY(QTest::qWaitForWindowActive(Owner()));
    int chosen = -2;
    const std::vector<ws::MenuItem> items{{"Undo", "Ctrl+Z", false}, {}, {"Copy & go", "", true}, {"Inspect", "Ctrl+I", true}};
    for (const bool fromKeyboard : {true, false}) {
      ws::ShowMenu(*edit_, items, {4, 20}, fromKeyboard, ws::GuardedChoice([&](int index) { chosen = index; }));
      QMenu* menu = OpenMenu();
      QVERIFY(menu);
      QCOMPARE(MenuItems(menu), (QStringList{"Undo\tCtrl+Z\t", "\t", "Copy && go\t", "Inspect\tCtrl+I\t"}));
      QVERIFY(!menu->actions().at(0)->isEnabled());
      QVERIFY(menu->actions().at(1)->isSeparator());
      QCOMPARE(menu->activeAction(), fromKeyboard ? menu->actions().at(2) : nullptr);
      QCOMPARE(menu->pos(), Widget(edit_)->mapToGlobal(QPoint(4, 20)));
      QCOMPARE(Owner()->focusWidget(), Widget(edit_));
      if (fromKeyboard) {
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_COMPARE(chosen, 2);
      } else {
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_COMPARE(chosen, -1);
      }
    }
  }
};

LAYER_TEST_MAIN(WindowHooksTest)
#include "window_hooks_test.moc"

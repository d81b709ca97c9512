// Zelvar's inspector through the real windows: a table of the listing's last line in each
// precision against the models, opened on the line under a right click or at the caret
// (where the run left it, or put on the line), and the line before it chosen in the steps
// table with the keyboard.
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "fZelvar.h"
#include "inspector_driver.h"
#include "layer_test_main.h"
#include "ui/qt/qt_access.h"
#include "zelvar_inspector.h"

Q_DECLARE_METATYPE(OpenedBy)
Q_DECLARE_METATYPE(NumberFormat)

namespace {

QPlainTextEdit* Memo() { return static_cast<QPlainTextEdit*>(WidgetOf(*Form1->Memo1)); }

// Where the memo shows line `line`, in the memo's pixels, after bringing it into view.
QPoint PointOnLine(int line) {
  QTextCursor cursor(Memo()->document()->findBlockByNumber(line));
  Memo()->setTextCursor(cursor);
  Memo()->ensureCursorVisible();
  return Memo()->viewport()->mapTo(Memo(), Memo()->cursorRect(cursor).center() + QPoint(4, 0));
}

}  // namespace

class ZelvarInspectorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(CreateWithInspector(Form1));
  }

  // The last line is 2^-23, 2^-52 or 2^-63; the one before it is twice that. Ctrl+I right
  // after the run finds the caret where the listing left it, after the last line's break;
  // the other ways put it on the last line first (a right click on the line above, in view,
  // must move it).
  void lastLineIsInspectedAsModelled_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<NumberFormat>("format");
    QTest::addColumn<QString>("formatName");
    QTest::addColumn<int>("lines");
    QTest::addColumn<OpenedBy>("how");
    QTest::newRow("single, right click") << 0 << NumberFormat::kSingle << "single" << 24 << OpenedBy::RightClick;
    QTest::newRow("double, Ctrl+I") << 1 << NumberFormat::kDouble << "double" << 53 << OpenedBy::CtrlI;
    QTest::newRow("extended, Menu key") << 2 << NumberFormat::kExtended << "extended" << 64 << OpenedBy::MenuKey;
  }

  void lastLineIsInspectedAsModelled() {
    QFETCH(int, method);
    QFETCH(NumberFormat, format);
    QFETCH(QString, formatName);
    QFETCH(int, lines);
    QFETCH(OpenedBy, how);
    QTest::mouseClick(RadioButtonOf(*Form1->RadioGroup1, method), Qt::LeftButton);
    QTest::mouseClick(WidgetOf(*Form1->Button1), Qt::LeftButton);
    QCOMPARE(Form1->Memo1->Lines()->Count(), lines);
    const QPoint onLastLine = how == OpenedBy::CtrlI ? QPoint() : PointOnLine(lines - 1);
    if (how == OpenedBy::RightClick)
      Memo()->setTextCursor(QTextCursor(Memo()->document()->findBlockByNumber(lines - 2)));
    CheckInspected(*Form1, {Form1->Memo1, how, onLastLine, MakeExtended(1, 1 - lines), format, formatName, lines - 2,
                            MakeExtended(1, 2 - lines), [lines] { QCOMPARE(Form1->Memo1->CaretLine(), lines - 1); }});
  }

  void rightClickOffersInspectOnly() {
    QCOMPARE(ContextMenuItems(*Form1->Memo1, PointOnLine(2)), kNumberMenu);
  }
};

LAYER_TEST_MAIN(ZelvarInspectorTest)
#include "zelvar_inspector_test.moc"

// Drives the real Quindle1 window headless: the layout at start and "Run Single", by
// mouse and by Space. (Tab order: the accessibility test.)
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "fQuindle1.h"
#include "layer_test_main.h"
#include "ui/qt/qt_access.h"

namespace {

QString TextOf(TEdit* edit) { return static_cast<QLineEdit*>(WidgetOf(*edit))->text(); }

void PressRunSingle() { QTest::mouseClick(WidgetOf(*Form1->Button1), Qt::LeftButton); }

}  // namespace

class Quindle1WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(CreateAndShow(Form1));
    QCOMPARE(Application->MainForm(), Form1);
  }

  // Must run first: the state before any click.
  void startsAsDesigned() {
    QCOMPARE(WindowOf(*Form1)->windowTitle(), "Infinity");
    QCOMPARE(static_cast<QPushButton*>(WidgetOf(*Form1->Button1))->text(), "Run Single");
    QCOMPARE(static_cast<QLabel*>(WidgetOf(*Form1->Label1))->text(), "N = ");
    QCOMPARE(static_cast<QLabel*>(WidgetOf(*Form1->Label2))->text(), "Sum = ");
    QCOMPARE(Form1->Label1->FocusControl(), Form1->Edit1);
    QCOMPARE(Form1->Label2->FocusControl(), Form1->Edit2);
    QCOMPARE(TextOf(Form1->Edit1), "0");
    QCOMPARE(TextOf(Form1->Edit2), "0");
    QCOMPARE(QApplication::focusWidget(), WidgetOf(*Form1->Button1));
  }

  // Outer 231 x 94 less the 8 x 27 frame of the layout platform.
  void layout() {
    QCOMPARE(WindowOf(*Form1)->size(), QSize(223, 67));
    QCOMPARE(WidgetOf(*Form1->Button1)->geometry(), QRect(8, 8, 75, 25));
    QCOMPARE(WidgetOf(*Form1->Edit1)->geometry(), QRect(128, 8, 81, 21));
    QCOMPARE(WidgetOf(*Form1->Edit2)->geometry(), QRect(56, 40, 153, 21));
    QCOMPARE(WidgetOf(*Form1->Label1)->pos(), QPoint(96, 16));
    QCOMPARE(WidgetOf(*Form1->Label2)->pos(), QPoint(8, 48));
    // A label grows to its text but must not run into the edit it names.
    QVERIFY(WidgetOf(*Form1->Label1)->geometry().right() < Form1->Edit1->Left());
    QVERIFY(WidgetOf(*Form1->Label2)->geometry().right() < Form1->Edit2->Left());
  }

  // 2^21 passes: N = 2^21 + 1. The stalled sum is 0x1.eceaf8p+3 =
  // 15.403682708740234375 exactly; to 15 digits, the 16th being a 3, 15.4036827087402.
  void runShowsTheStall() {
    PressRunSingle();
    QCOMPARE(TextOf(Form1->Edit1), "2097153");
    QCOMPARE(TextOf(Form1->Edit2), "15.4036827087402");
  }

  void runAgainShowsTheSame() {
    QLineEdit* edit1 = static_cast<QLineEdit*>(WidgetOf(*Form1->Edit1));
    edit1->clear();
    QTest::keyClicks(edit1, "typed");
    PressRunSingle();
    PressRunSingle();
    QCOMPARE(TextOf(Form1->Edit1), "2097153");
    QCOMPARE(TextOf(Form1->Edit2), "15.4036827087402");
  }

  // Space on the focused button is a press as well.
  void spaceOnTheButtonRuns() {
    static_cast<QLineEdit*>(WidgetOf(*Form1->Edit2))->clear();
    WidgetOf(*Form1->Button1)->setFocus();
    QTest::keyClick(WidgetOf(*Form1->Button1), Qt::Key_Space);
    QCOMPARE(TextOf(Form1->Edit2), "15.4036827087402");
  }
};

LAYER_TEST_MAIN(Quindle1WindowTest)
#include "quindle1_window_test.moc"

// Drives the real Quindle1 window headless: the layout at start, "Run Single" and the tab
// order.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "fQuindle1.h"
#include "layer_test_main.h"

namespace {

QString TextOf(TEdit* edit) { return static_cast<QLineEdit*>(edit->Widget())->text(); }

void PressRunSingle() { QTest::mouseClick(Form1->Button1->Widget(), Qt::LeftButton); }

}  // namespace

class Quindle1WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    Application->CreateForm(Form1);
    QCOMPARE(Application->MainForm(), Form1);
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowActive(Form1->Window()));
  }

  // Must run first: the state before any click.
  void startsAsDesigned() {
    QCOMPARE(Form1->Window()->windowTitle(), "Infinity");
    QCOMPARE(static_cast<QPushButton*>(Form1->Button1->Widget())->text(), "Run Single");
    QCOMPARE(static_cast<QLabel*>(Form1->Label1->Widget())->text(), "N = ");
    QCOMPARE(static_cast<QLabel*>(Form1->Label2->Widget())->text(), "Sum = ");
    QCOMPARE(Form1->Label1->FocusControl(), Form1->Edit1);
    QCOMPARE(Form1->Label2->FocusControl(), Form1->Edit2);
    QCOMPARE(TextOf(Form1->Edit1), "0");
    QCOMPARE(TextOf(Form1->Edit2), "0");
    QCOMPARE(QApplication::focusWidget(), Form1->Button1->Widget());
  }

  // Outer 231 x 94 less the 8 x 27 frame of the layout platform.
  void layout() {
    QCOMPARE(Form1->Window()->size(), QSize(223, 67));
    QCOMPARE(Form1->Button1->Widget()->geometry(), QRect(8, 8, 75, 25));
    QCOMPARE(Form1->Edit1->Widget()->geometry(), QRect(128, 8, 81, 21));
    QCOMPARE(Form1->Edit2->Widget()->geometry(), QRect(56, 40, 153, 21));
    QCOMPARE(Form1->Label1->Widget()->pos(), QPoint(96, 16));
    QCOMPARE(Form1->Label2->Widget()->pos(), QPoint(8, 48));
    // A label grows to its text but must not run into the edit it names.
    QVERIFY(Form1->Label1->Widget()->geometry().right() < Form1->Edit1->Left());
    QVERIFY(Form1->Label2->Widget()->geometry().right() < Form1->Edit2->Left());
  }

  // 2^21 passes: N = 2^21 + 1. The stalled sum is 0x1.eceaf8p+3 =
  // 15.403682708740234375 exactly; to 15 digits, the 16th being a 3, 15.4036827087402.
  void runShowsTheStall() {
    PressRunSingle();
    QCOMPARE(TextOf(Form1->Edit1), "2097153");
    QCOMPARE(TextOf(Form1->Edit2), "15.4036827087402");
  }

  void runAgainShowsTheSame() {
    QLineEdit* edit1 = static_cast<QLineEdit*>(Form1->Edit1->Widget());
    edit1->clear();
    QTest::keyClicks(edit1, "typed");
    PressRunSingle();
    PressRunSingle();
    QCOMPARE(TextOf(Form1->Edit1), "2097153");
    QCOMPARE(TextOf(Form1->Edit2), "15.4036827087402");
  }

  void tabOrderFollowsTheTable() {
    Form1->Button1->Widget()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), Form1->Button1->Widget());
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(visited, (QStringList{"Edit1", "Edit2", "Button1"}));
  }

  // Space on the focused button is a press as well.
  void spaceOnTheButtonRuns() {
    static_cast<QLineEdit*>(Form1->Edit2->Widget())->clear();
    Form1->Button1->Widget()->setFocus();
    QTest::keyClick(Form1->Button1->Widget(), Qt::Key_Space);
    QCOMPARE(TextOf(Form1->Edit2), "15.4036827087402");
  }
};

LAYER_TEST_MAIN(Quindle1WindowTest)
#include "quindle1_window_test.moc"

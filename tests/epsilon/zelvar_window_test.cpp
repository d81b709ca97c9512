// Drives the real Zelvar window headless: the layout at start, "Run" in each precision,
// the listing's lines against exact decimal expansions, the view after a run and repainting.
#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <cmath>

#include "exact_power_text.h"
#include "fZelvar.h"
#include "layer_test_main.h"
#include "numeric/value_text.h"
#include "ui/qt/qt_access.h"

namespace {

QStringList MemoLines() {
  QStringList lines;
  for (int i = 0; i < Form1->Memo1->Lines()->Count(); ++i)
    lines << QString::fromStdString((*Form1->Memo1->Lines())[i]);
  return lines;
}

void RunWith(int itemIndex) {
  QTest::mouseClick(RadioButtonOf(*Form1->RadioGroup1, itemIndex), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(*Form1->Button1), Qt::LeftButton);
}

// Records the number of memo lines each time the memo is painted.
class PaintRecorder : public QObject {
 public:
  QList<int> lineCounts;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) lineCounts << Form1->Memo1->Lines()->Count();
    return false;
  }
};

}  // namespace

class ZelvarWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(CreateAndShow(Form1));
    QCOMPARE(Application->MainForm(), Form1);
  }

  // Must run first: the state before any click.
  void startsAsDesigned() {
    QCOMPARE(WindowOf(*Form1)->windowTitle(), "Macine epsilon");
    QCOMPARE(static_cast<QPushButton*>(WidgetOf(*Form1->Button1))->text(), "Run");
    QCOMPARE(static_cast<QGroupBox*>(WidgetOf(*Form1->RadioGroup1))->title(), " Method");
    QCOMPARE(Form1->RadioGroup1->Items()->Count(), 3);
    QCOMPARE(RadioButtonOf(*Form1->RadioGroup1, 0)->text(), "single");
    QCOMPARE(RadioButtonOf(*Form1->RadioGroup1, 1)->text(), "double");
    QCOMPARE(RadioButtonOf(*Form1->RadioGroup1, 2)->text(), "extended");
    QCOMPARE(Form1->RadioGroup1->ItemIndex(), 0);
    QVERIFY(RadioButtonOf(*Form1->RadioGroup1, 0)->isChecked());
    QCOMPARE(MemoLines(), QStringList{"Memo1"});
    QCOMPARE(static_cast<QPlainTextEdit*>(WidgetOf(*Form1->Memo1))->toPlainText(), "Memo1");
  }

  // Outer 319 x 306 less the 8 x 27 frame of the layout platform; the memo keeps right.
  void layout() {
    QCOMPARE(WindowOf(*Form1)->size(), QSize(311, 279));
    QCOMPARE(WidgetOf(*Form1->Button1)->geometry(), QRect(16, 8, 75, 25));
    QCOMPARE(WidgetOf(*Form1->RadioGroup1)->geometry(), QRect(8, 40, 105, 89));
    QCOMPARE(WidgetOf(*Form1->Memo1)->geometry(), QRect(126, 0, 185, 279));
  }

  void runListsEveryHalvedValue_data() {
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<int>("count");
    QTest::newRow("single") << 0 << 24;
    QTest::newRow("double") << 1 << 53;
    QTest::newRow("extended") << 2 << 64;
  }

  // Line i is the value text of 2^-i, both as the program's value text makes it and as
  // the exact decimal expansion rounds.
  void runListsEveryHalvedValue() {
    QFETCH(int, itemIndex);
    QFETCH(int, count);
    RunWith(itemIndex);
    const QStringList lines = MemoLines();
    QCOMPARE(lines.size(), count);
    for (int i = 0; i < count; ++i) {
      QCOMPARE(lines[i], QString::fromStdString(ExactPowerOfTwoText(i, ".")));
      QCOMPARE(lines[i], QString::fromStdString(ValueText(MakeExtended(1, -i), U'.')));
    }
    // Every line ends in a line break, the last one included.
    QVERIFY(static_cast<QPlainTextEdit*>(WidgetOf(*Form1->Memo1))->toPlainText().endsWith("\n"));
  }

  void keyLines_data() {
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 0 << 0 << "1";
    QTest::newRow("2^-1") << 0 << 1 << "0.5";
    QTest::newRow("2^-13, last in fixed notation") << 0 << 13 << "0.0001220703125";
    QTest::newRow("2^-14, first in scientific") << 0 << 14 << "6.103515625E-5";
    QTest::newRow("2^-22, exact tie rounds up") << 0 << 22 << "2.38418579101563E-7";
    QTest::newRow("2^-23, single epsilon") << 0 << 23 << "1.19209289550781E-7";
    QTest::newRow("2^-52, double epsilon") << 1 << 52 << "2.22044604925031E-16";
    QTest::newRow("2^-63, extended epsilon") << 2 << 63 << "1.0842021724855E-19";
  }

  void keyLines() {
    QFETCH(int, itemIndex);
    QFETCH(int, line);
    QFETCH(QString, text);
    RunWith(itemIndex);
    QCOMPARE(MemoLines().value(line), text);
  }

  void secondRunLeavesOneListing() {
    RunWith(0);
    const QStringList first = MemoLines();
    QTest::mouseClick(WidgetOf(*Form1->Button1), Qt::LeftButton);
    QCOMPARE(MemoLines(), first);
    QCOMPARE(MemoLines().size(), 24);
  }

  void runRemovesTypedText() {
    QWidget* memo = WidgetOf(*Form1->Memo1);
    QTest::mouseClick(memo, Qt::LeftButton);
    QTest::keyClicks(memo, "typed by the user");
    QVERIFY(static_cast<QPlainTextEdit*>(memo)->toPlainText().contains("typed by the user"));
    RunWith(1);
    QCOMPARE(MemoLines().size(), 53);
    QVERIFY(!static_cast<QPlainTextEdit*>(memo)->toPlainText().contains("typed"));
  }

  void choosingAPrecisionAloneChangesNothing() {
    RunWith(0);
    QTest::mouseClick(RadioButtonOf(*Form1->RadioGroup1, 2), Qt::LeftButton);
    QCOMPARE(Form1->RadioGroup1->ItemIndex(), 2);
    QCOMPARE(MemoLines().size(), 24);
  }

  // Each listing is longer than the memo shows: the view follows the appended lines, so
  // the machine epsilon, the last line, is what the user sees at the bottom.
  void lastLineInViewAfterARun_data() {
    QTest::addColumn<int>("itemIndex");
    QTest::newRow("single") << 0;
    QTest::newRow("extended") << 2;
  }

  void lastLineInViewAfterARun() {
    QFETCH(int, itemIndex);
    auto* memo = static_cast<QPlainTextEdit*>(WidgetOf(*Form1->Memo1));
    RunWith(itemIndex);
    QTRY_VERIFY(memo->viewport()->isVisible());
    const QTextBlock last = memo->document()->lastBlock().previous();  // the text ends in a break
    QVERIFY(last.text().endsWith("E-7") || last.text().endsWith("E-19"));
    const QRect view = memo->viewport()->rect();
    QVERIFY2(view.contains(memo->cursorRect(QTextCursor(last))), qPrintable(last.text()));
    // The listing is longer than the view, so its first line is out of sight.
    QVERIFY(!view.intersects(memo->cursorRect(QTextCursor(memo->document()->firstBlock()))));
  }

  // A paint during the run would see part of the listing: every paint must see either the
  // single listing before the click (24 lines) or the whole new one (64).
  void nothingRepaintsDuringTheRun() {
    RunWith(0);
    PaintRecorder recorder;
    QWidget* viewport = static_cast<QPlainTextEdit*>(WidgetOf(*Form1->Memo1))->viewport();
    viewport->installEventFilter(&recorder);
    RunWith(2);
    QTRY_VERIFY(recorder.lineCounts.contains(64));
    viewport->removeEventFilter(&recorder);
    for (int count : recorder.lineCounts) QVERIFY2(count == 24 || count == 64, qPrintable(QString::number(count)));
  }
};

LAYER_TEST_MAIN(ZelvarWindowTest)
#include "zelvar_window_test.moc"

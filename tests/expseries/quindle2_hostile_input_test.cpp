// What a hostile user types or pastes into Quindle2: texts far longer than any edit shows,
// and right-to-left controls. The edits keep every character, the report quotes the
// whole text when copied, its box fits on the screen, and its sentence reads in order.
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QTextLayout>

#include "layer_test_main.h"
#include "message_box_catcher.h"
#include "quindle2_driver.h"

namespace {

const QString kNotANumber = QStringLiteral("' is not a valid floating point value.");

// Pastes `text` over the whole of EditX, as a user would with Ctrl+A, Ctrl+V.
void PasteIntoX(const QString& text) {
  QApplication::clipboard()->setText(text);
  QLineEdit* line = LineEdit(Form1->EditX);
  QTest::mouseClick(line, Qt::LeftButton);
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
}

// Where the character at `index` of `text` is drawn, from the left, on one line laid out
// the way a label lays out plain text: its direction taken from the text itself.
qreal DrawnX(const QString& text, const QFont& font, qsizetype index) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setTextDirection(Qt::LayoutDirectionAuto);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(1e6);
  layout.endLayout();
  return line.cursorToX(int(index));
}

}  // namespace

class Quindle2HostileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(CreateAndShow(Form1));
  }

  void longTextIsKeptQuotedWholeAndBoxFits_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("100,000 characters") << 100'000;
    QTest::newRow("a megabyte") << 1'000'000;
  }

  // Digits with one letter in the middle: not a number, whatever the reading does.
  void longTextIsKeptQuotedWholeAndBoxFits() {
    QFETCH(int, length);
    QString text(length, u'7');
    text[length / 2] = u'x';
    PasteIntoX(text);
    QCOMPARE(Form1->EditX->Text().size(), std::size_t(length));
    MessageBoxCatcher catcher(/*pressCtrlC=*/true);
    Press(RunButton::Double);
    QCOMPARE(catcher.boxes.size(), std::size_t{1});
    const ShownBox& box = catcher.boxes.front();
    QVERIFY(box.copied.contains(u'\'' + text + kNotANumber));
    QVERIFY(box.displayed.size() < 200);  // shortened in the middle for display only
    QVERIFY2(box.screenArea.contains(box.frame),
             qPrintable(QStringLiteral("box %1x%2 at %3,%4")
                            .arg(box.frame.width()).arg(box.frame.height())
                            .arg(box.frame.x()).arg(box.frame.y())));
    QCOMPARE(Form1->EditX->Text().size(), std::size_t(length));  // still there afterwards
  }

  void sentenceReadsInOrderWhateverIsTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("right-to-left override") << QStringLiteral("\u202E1.5");
    QTest::newRow("between right-to-left marks") << QStringLiteral("\u200F1.5\u200F");
    QTest::newRow("a stray isolate end first") << QStringLiteral("\u2069\u202E1.5");
    QTest::newRow("an isolate left open") << QStringLiteral("\u20671.5");
    QTest::newRow("Arabic digits") << QStringLiteral("\u0661\u066B\u0665");
    QTest::newRow("Hebrew") << QStringLiteral("\u05D0\u05D1\u05D2");
  }

  // The words of the sentence are drawn left to right, in the order they are written,
  // and the quoted text lies between its apostrophes.
  void sentenceReadsInOrderWhateverIsTyped() {
    QFETCH(QString, typed);
    PasteIntoX(typed);
    MessageBoxCatcher catcher(/*pressCtrlC=*/true);
    Press(RunButton::Single);
    QCOMPARE(catcher.boxes.size(), std::size_t{1});
    const ShownBox& box = catcher.boxes.front();
    QVERIFY(box.copied.contains(u'\'' + typed + kNotANumber));  // the message itself
    const QString& shown = box.displayed;
    QList<qreal> xs;
    for (qsizetype index : {qsizetype{0}, shown.lastIndexOf(u'\''), shown.indexOf(" is "),
                            shown.indexOf(" not "), shown.indexOf(" valid "), shown.indexOf(" value"),
                            shown.size() - 1})
      xs << DrawnX(shown, box.font, index);
    for (int i = 1; i < xs.size(); ++i)
      QVERIFY2(xs[i - 1] < xs[i], qPrintable(QStringLiteral("word %1 of the sentence drawn out of order").arg(i)));
  }
};

LAYER_TEST_MAIN(Quindle2HostileInputTest)
#include "quindle2_hostile_input_test.moc"

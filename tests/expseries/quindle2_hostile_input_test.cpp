// What a hostile user types or pastes into Quindle2: texts far longer than any edit shows,
// and right-to-left controls. The edits keep every character typed and refuse a paste
// too long to handle, saying why, with memory level; the report quotes the whole text
// when copied, its box fits on the screen, and its sentence reads in order.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLocale>
#include <QTest>
#include <QTextLayout>
#include <QToolTip>

#include "layer_test_main.h"
#include "message_box_catcher.h"
#include "quindle2_driver.h"

namespace {

const QString kNotANumber = QStringLiteral("' is not a valid floating point value.");

// Pastes the clipboard over the whole of EditX, as a user would with Ctrl+A, Ctrl+V.
void PasteIntoX() {
  QLineEdit* line = LineEdit(Form1->EditX);
  QTest::mouseClick(line, Qt::LeftButton);
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
}

void PasteIntoX(const QString& text) {
  QApplication::clipboard()->setText(text);
  PasteIntoX();
}

// The test's resident memory, from the kernel's account of the process.
long ResidentKilobytes() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toLong();
  return -1;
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
    QTest::addColumn<bool>("pasted");
    QTest::newRow("the longest paste, 32,767 characters") << 32'767 << true;
    // Typing has no limit; a megabyte of key clicks would take the test minutes, so the
    // text is put in as the edit's own.
    QTest::newRow("a megabyte typed") << 1'000'000 << false;
  }

  // Digits with one letter in the middle: not a number, whatever the reading does.
  void longTextIsKeptQuotedWholeAndBoxFits() {
    QFETCH(int, length);
    QFETCH(bool, pasted);
    QString text(length, u'7');
    text[length / 2] = u'x';
    if (pasted)
      PasteIntoX(text);
    else
      LineEdit(Form1->EditX)->setText(text);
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

  void pasteTooLongIsRefusedAndSaysWhy_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("one past the longest") << 32'768;
    QTest::newRow("a megabyte") << (1 << 20);
  }

  // The edit keeps what it held, and a tooltip at it gives both counts as the regional
  // settings write them.
  void pasteTooLongIsRefusedAndSaysWhy() {
    QFETCH(int, length);
    TypeInto(Form1->EditX, "1.5");
    PasteIntoX(QString(length, u'7'));
    QCOMPARE(Form1->EditX->Text(), "1.5");
    QVERIFY(QToolTip::isVisible());
    const QLocale locale = QLocale::system();
    QCOMPARE(QToolTip::text(), QStringLiteral("<b>Text too long</b><br>The text on the clipboard is %1 "
                                              "characters long. At most %2 can be pasted here.")
                                   .arg(locale.toString(length), locale.toString(32767)));
  }

  // A megabyte pasted again and again costs no memory that stays: a line edit that took
  // it kept tens of megabytes a paste (its layout and its undo, a record per character).
  void memoryStaysLevelOverRepeatedPastes() {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed blocks in quarantine to catch their reuse, so resident
    // memory grows with what the program frees, not with what it keeps.
    QSKIP("resident memory measures the sanitizer's quarantine here");
#endif
    QApplication::clipboard()->setText(QString(1 << 20, u'7'));
    PasteIntoX();  // the first settles the tooltip's window and fonts
    const long before = ResidentKilobytes();
    for (int i = 0; i < 10; ++i) PasteIntoX();
    const long after = ResidentKilobytes();
    QVERIFY(before > 0);
    QVERIFY2(after - before < 1024, qPrintable(QStringLiteral("resident memory %1 KB before ten pastes "
                                                              "of a megabyte, %2 KB after").arg(before).arg(after)));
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

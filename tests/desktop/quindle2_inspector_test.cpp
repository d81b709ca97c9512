// Quindle2's inspector through the real windows: a table of the ways to open it on Sum after
// "Run Single" at x = -9.5, against the models, a pass chosen in the steps table, and Escape
// back to the program's window.
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>

#include "exp_series.h"
#include "fQuindle2.h"
#include "inspection_model.h"
#include "inspector_driver.h"
#include "layer_test_main.h"
#include "numeric/number_reading.h"
#include "numeric/precision.h"
#include "quindle2_inspection.h"
#include "quindle2_inspector.h"
#include "ui/qt/qt_access.h"

Q_DECLARE_METATYPE(OpenedBy)

namespace {
// The Sum that "Run Single" shows at x = -9.5: 15 digits name one single.
constexpr char kSingleSum[] = "2.13607945624972E-5";
}  // namespace

class Quindle2InspectorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(CreateWithInspector(Form1));
    QTest::mouseClick(WidgetOf(*Form1->Button1), Qt::LeftButton);
    QCOMPARE(Form1->EditSum->Text(), kSingleSum);
  }

  void rightClickOffersInspectOnly() {
    QCOMPARE(ContextMenuItems(*Form1->EditSum), kNumberMenu);
    QVERIFY(!InspectorOf(*Form1) || !InspectorOf(*Form1)->isVisible());
  }

  void sumIsInspectedAsModelled_data() {
    QTest::addColumn<OpenedBy>("how");
    QTest::newRow("Ctrl+I") << OpenedBy::CtrlI;
    QTest::newRow("Shift+F10, Enter") << OpenedBy::ShiftF10;
    QTest::newRow("Menu key, Enter") << OpenedBy::MenuKey;
    QTest::newRow("right click, Inspect") << OpenedBy::RightClick;
  }

  // Sum, and the sum after pass 40 as the run recorded it, chosen with Up from the last pass.
  void sumIsInspectedAsModelled() {
    QFETCH(OpenedBy, how);
    const std::optional<Quindle2Run> run = RecordQuindle2Run(NumberFormat::kSingle, "-9.5", "1.0e-9", U'.');
    QVERIFY(run);
    CheckInspected(*Form1, {Form1->EditSum, how, {8, 8}, Store<Single>(ReadNumber(kSingleSum, U'.').value),
                            NumberFormat::kSingle, "single", 39, run->record.passes[39].sum,
                            [] { QCOMPARE(FieldText(*Form1, "Notice"), ""); },
                            [] { QVERIFY(FieldText(*Form1, "Shown").contains("pass 40")); }});
  }

  // The exact value shows its digits in groups; Ctrl+C on the whole field, and on part of it
  // across a group's space, copies the digits as one number.
  void aGroupedNumberCopiesWhole() {
    QVERIFY(OpenInspector(*Form1, *Form1->EditSum, OpenedBy::CtrlI));
    auto* field = InspectorOf(*Form1)->findChild<QPlainTextEdit*>("ExactValue");
    const std::string exact = ModelFields(Store<Single>(ReadNumber(kSingleSum, U'.').value), NumberFormat::kSingle).ExactValue;
    QVERIFY(field->toPlainText().contains(' '));
    field->setFocus();
    QTest::keySequence(field, QKeySequence::SelectAll);
    QTest::keySequence(field, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(exact));
    QTextCursor part = field->textCursor();  // "3607 94" of "2.13607 94562": across a space
    part.setPosition(3);
    part.setPosition(10, QTextCursor::KeepAnchor);
    field->setTextCursor(part);
    QTest::keySequence(field, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(exact.substr(3, 6)));
    QVERIFY(CloseWithEscape(*Form1, *Form1->EditSum));
  }

  // The one window is reused, and follows the control it is opened on.
  void reopenedOnAnotherControl() {
    QVERIFY(OpenInspector(*Form1, *Form1->EditX, OpenedBy::CtrlI));
    QCOMPARE(ShownFields(*Form1), ModelledFields(-9.5, NumberFormat::kSingle));
    QWidget* first = InspectorOf(*Form1);
    QVERIFY(CloseWithEscape(*Form1, *Form1->EditX));
    QVERIFY(OpenInspector(*Form1, *Form1->EditSum, OpenedBy::CtrlI));
    QCOMPARE(InspectorOf(*Form1), first);
    QVERIFY(CloseWithEscape(*Form1, *Form1->EditSum));
  }
};

LAYER_TEST_MAIN(Quindle2InspectorTest)
#include "quindle2_inspector_test.moc"

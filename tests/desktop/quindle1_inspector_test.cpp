// Quindle1's inspector through the real windows: Sum after "Run Single" against the models
// (the run recorded on first opening), and the sample before the last one chosen with the
// keyboard.
#include <QTest>

#include "fQuindle1.h"
#include "inspector_driver.h"
#include "layer_test_main.h"
#include "numeric/number_reading.h"
#include "numeric/precision.h"
#include "quindle1_inspection.h"
#include "quindle1_inspector.h"
#include "ui/qt/qt_access.h"

namespace {
// The Sum at which the series stalls in single: 15 digits name one single.
constexpr char kStalledSum[] = "15.4036827087402";
}  // namespace

class Quindle1InspectorTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(CreateWithInspector(Form1));
    QTest::mouseClick(WidgetOf(*Form1->Button1), Qt::LeftButton);
    QCOMPARE(Form1->Edit2->Text(), kStalledSum);
  }

  void rightClickOffersInspectOnly() {
    QCOMPARE(ContextMenuItems(*Form1->Edit2), kNumberMenu);
  }

  void sumIsInspectedAsModelled() {
    QVERIFY(OpenInspector(*Form1, *Form1->Edit2, OpenedBy::ShiftF10));
    const Extended sum = Store<Single>(ReadNumber(kStalledSum, U'.').value);
    QCOMPARE(ShownFields(*Form1), ModelledFields(sum, NumberFormat::kSingle));
    QCOMPARE(FieldText(*Form1, "Format"), "single");
    QVERIFY(CloseWithEscape(*Form1, *Form1->Edit2));
  }

  void anEarlierSampleChosenWithTheKeyboardIsInspected() {
    QVERIFY(OpenInspector(*Form1, *Form1->Edit2, OpenedBy::CtrlI));
    const HarmonicRecord record = RecordHarmonicStall(U'.');
    const int before = static_cast<int>(record.samples.size()) - 2;
    QCOMPARE(PressInSteps(*Form1, Qt::Key_Up), before);
    QCOMPARE(ShownFields(*Form1), ModelledFields(record.samples[before].value, NumberFormat::kSingle));
    QVERIFY(CloseWithEscape(*Form1, *Form1->Edit2));
  }
};

LAYER_TEST_MAIN(Quindle1InspectorTest)
#include "quindle1_inspector_test.moc"

// Quindle1's inspector through the real windows: a table of the ways to open it on Sum after
// "Run Single", against the models (the run recorded on first opening), and the sample
// before the last one chosen with the keyboard.
#include <QTest>

#include "fQuindle1.h"
#include "inspector_driver.h"
#include "layer_test_main.h"
#include "numeric/number_reading.h"
#include "numeric/precision.h"
#include "quindle1_inspection.h"
#include "quindle1_inspector.h"
#include "ui/qt/qt_access.h"

Q_DECLARE_METATYPE(OpenedBy)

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

  // Sum, and the sample before the last one chosen with the keyboard, however it is opened.
  void sumIsInspectedAsModelled_data() {
    QTest::addColumn<OpenedBy>("how");
    QTest::newRow("Shift+F10, Enter") << OpenedBy::ShiftF10;
    QTest::newRow("Ctrl+I") << OpenedBy::CtrlI;
  }

  void sumIsInspectedAsModelled() {
    QFETCH(OpenedBy, how);
    const HarmonicRecord record = RecordHarmonicStall(U'.');
    const std::size_t before = record.samples.size() - 2;
    CheckInspected(*Form1, {Form1->Edit2, how, {8, 8}, Store<Single>(ReadNumber(kStalledSum, U'.').value),
                            NumberFormat::kSingle, "single", static_cast<int>(before), record.samples[before].value});
  }
};

LAYER_TEST_MAIN(Quindle1InspectorTest)
#include "quindle1_inspector_test.moc"

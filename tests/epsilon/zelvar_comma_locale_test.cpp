// Run under a locale whose decimal separator is "," (ctest sets LC_ALL=de_DE.UTF-8; Qt
// reads its own locale data, so the C library need not have that locale installed).
#include <QTest>

#include "exact_power_text.h"
#include "fZelvar.h"
#include "layer_test_main.h"
#include "ui/qt/qt_access.h"

class ZelvarCommaLocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(DecimalSeparator() == U',', "the test environment must select a \",\" locale");
    Application->CreateForm(Form1);
  }

  void listingUsesTheLocaleSeparator_data() {
    QTest::addColumn<int>("itemIndex");
    QTest::addColumn<int>("count");
    QTest::newRow("single") << 0 << 24;
    QTest::newRow("extended") << 2 << 64;
  }

  void listingUsesTheLocaleSeparator() {
    QFETCH(int, itemIndex);
    QFETCH(int, count);
    QTest::mouseClick(RadioButtonOf(*Form1->RadioGroup1, itemIndex), Qt::LeftButton);
    QTest::mouseClick(WidgetOf(*Form1->Button1), Qt::LeftButton);
    TStrings& lines = *Form1->Memo1->Lines();
    QCOMPARE(lines.Count(), count);
    QCOMPARE(lines[1], "0,5");
    QCOMPARE(lines[13], "0,0001220703125");
    for (int i = 0; i < count; ++i) QCOMPARE(lines[i], ExactPowerOfTwoText(i, ","));
  }
};

LAYER_TEST_MAIN(ZelvarCommaLocaleTest)
#include "zelvar_comma_locale_test.moc"

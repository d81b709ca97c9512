// Quindle2 under a locale whose decimal separator is "," (ctest sets LC_ALL=de_DE.UTF-8):
// the designer's "-9.5" is then no number, and results are shown with ",".
#include <QTest>

#include "layer_test_main.h"
#include "message_box_catcher.h"
#include "quindle2_driver.h"
#include "ui/qt/qt_access.h"

class Quindle2CommaLocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(DecimalSeparator() == U',', "the test environment must select a \",\" locale");
    QVERIFY(CreateAndShow(Form1));
  }

  void bothButtons_data() {
    QTest::addColumn<RunButton>("button");
    QTest::newRow("single") << RunButton::Single;
    QTest::newRow("double") << RunButton::Double;
  }

  // Must run first: pressed with the texts the window starts with.
  void initialTextsAreNoNumbers_data() { bothButtons_data(); }

  void initialTextsAreNoNumbers() {
    QFETCH(RunButton, button);
    MessageBoxCatcher catcher;
    Press(button);
    QCOMPARE(catcher.boxes.size(), std::size_t{1});
    QCOMPARE(catcher.boxes.front().text, "'-9.5' is not a valid floating point value.");
    QCOMPARE(catcher.boxes.front().caption, "quindle2_comma_locale_test");
    QCOMPARE(ResultTexts(), (QStringList{"EditN", "EditSum", "EditE", "EditSumI", "EditEI"}));
  }

  void pointInEpsIsNoNumber() {
    MessageBoxCatcher catcher;
    RunWith(RunButton::Double, "-9,5", "1.0e-9");
    QCOMPARE(catcher.boxes.size(), std::size_t{1});
    QCOMPARE(catcher.boxes.front().text, "'1.0e-9' is not a valid floating point value.");
  }

  // The same results as under a "." locale (see the window test), with "," in them.
  void resultsUseTheComma_data() {
    QTest::addColumn<RunButton>("button");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("single") << RunButton::Single
                            << QStringList{"42", "2,13607945624972E-5", "7,48518298877006E-5",
                                           "46814,7379571584", "13359,7268296619"};
    QTest::newRow("double") << RunButton::Double
                            << QStringList{"42", "7,48517624787493E-5", "7,48518298877006E-5",
                                           "13359,7388609774", "13359,7268296619"};
  }

  void resultsUseTheComma() {
    QFETCH(RunButton, button);
    QFETCH(QStringList, shown);
    MessageBoxCatcher catcher;
    RunWith(button, "-9,5", "1,0e-9");
    QCOMPARE(catcher.boxes.size(), std::size_t{0});
    QCOMPARE(ResultTexts(), shown);
  }
};

LAYER_TEST_MAIN(Quindle2CommaLocaleTest)
#include "quindle2_comma_locale_test.moc"

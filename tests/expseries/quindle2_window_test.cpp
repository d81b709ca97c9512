// Drives the real Quindle2 window headless: the layout at start, both runs, every error
// report and what each failure leaves shown, and the tolerance guard. (Tab order: the
// accessibility test.)
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "exp_series.h"
#include "layer_test_main.h"
#include "message_box_catcher.h"
#include "numeric/fp_setting.h"
#include "numeric/number_reading.h"
#include "numeric/value_text.h"
#include "quindle2_driver.h"
#include "ui/qt/qt_access.h"

namespace {

// What the window should show for x and eps, from the series run called directly.
template <StoredPrecision P>
QStringList DirectResultTexts(const char* x, const char* eps) {
  const ExpSeriesResult r =
      SumExpSeries<P>(Store<P>(ReadNumber(x, U'.').value), Store<P>(ReadNumber(eps, U'.').value));
  QStringList texts;
  for (Extended value : {r.N(), r.Sum(), r.E(), r.SumI(), r.EI()})
    texts << QString::fromStdString(ValueText(value, U'.'));
  return texts;
}

QStringList DirectResultTexts(RunButton button, const char* x, const char* eps) {
  return button == RunButton::Single ? DirectResultTexts<Single>(x, eps)
                                     : DirectResultTexts<Double>(x, eps);
}

// The one box a press showed: the error report, captioned with the application title.
void VerifyOneErrorReport(const MessageBoxCatcher& catcher, const QString& text) {
  QCOMPARE(catcher.boxes.size(), std::size_t{1});
  const ShownBox& box = catcher.boxes.front();
  QCOMPARE(box.text, text);
  // The title comes from the executable's name: this test's, not "Quindle2".
  QCOMPARE(box.caption, "quindle2_window_test");
  QCOMPARE(box.caption, QString::fromStdString(Application->Title()));
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.buttons, QStringList{"OK"});
  QCOMPARE(box.modality, Qt::ApplicationModal);
  QVERIFY(box.settingInForce);
}

// Known texts in every result edit, to see which ones a failing run changes: x = 1 in
// double (the loop in C on long doubles, e and 1/e to 50 digits, rounded by hand).
const QStringList kResultsForXIsOne = {"14", "2.71828182844676", "2.71828182845905",
                                       "0.367879441173105", "0.367879441171442"};
void ShowResultsForXIsOne() {
  RunWith(RunButton::Double, "1", "1.0e-9");
  QCOMPARE(ResultTexts(), kResultsForXIsOne);
}

}  // namespace

class Quindle2WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(CreateAndShow(Form1));
    QCOMPARE(Application->MainForm(), Form1);
  }

  // Must run first: the state before any click.
  void startsAsDesigned() {
    QCOMPARE(WindowOf(*Form1)->windowTitle(), "Exp");
    QCOMPARE(LineEdit(Form1->EditX)->text(), "-9.5");
    QCOMPARE(LineEdit(Form1->EditEps)->text(), "1.0e-9");
    QCOMPARE(ResultTexts(), (QStringList{"EditN", "EditSum", "EditE", "EditSumI", "EditEI"}));
    QCOMPARE(QApplication::focusWidget(), WidgetOf(*Form1->Button1));
  }

  void captions_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("names");  // the edit a label stands for
    QTest::newRow("Button1") << "Button1" << "Run Single" << "";
    QTest::newRow("Button2") << "Button2" << "Run Double" << "";
    QTest::newRow("Label1") << "Label1" << "X = " << "EditX";
    QTest::newRow("Label2") << "Label2" << "eps = " << "EditEps";
    QTest::newRow("Label3") << "Label3" << "N = " << "EditN";
    QTest::newRow("Label4") << "Label4" << "Sum" << "EditSum";
    QTest::newRow("Label5") << "Label5" << "exp(x) =" << "EditE";
    QTest::newRow("Label6") << "Label6" << "1/Sum" << "EditSumI";
    QTest::newRow("Label7") << "Label7" << "exp(-x)" << "EditEI";
  }

  void captions() {
    QFETCH(QString, control);
    QFETCH(QString, caption);
    QFETCH(QString, names);
    TControl* found = Form1->FindControl(control.toStdString());
    QVERIFY(found);
    if (auto* button = dynamic_cast<TButton*>(found)) {
      QCOMPARE(static_cast<QPushButton*>(WidgetOf(*button))->text(), caption);
      return;
    }
    auto* label = dynamic_cast<TLabel*>(found);
    QVERIFY(label);
    QCOMPARE(static_cast<QLabel*>(WidgetOf(*label))->text(), caption);
    QVERIFY(label->FocusControl());
    QCOMPARE(QString::fromStdString(label->FocusControl()->Name()), names);
    // A label grows to its text in the font at hand; it must still end before its edit.
    QVERIFY2(label->Left() + label->Width() <= label->FocusControl()->Left(),
             qPrintable(QString("%1 reaches %2").arg(control).arg(label->Left() + label->Width())));
  }

  // Outer 522 x 148 less the 8 x 27 frame of the layout platform.
  void layout_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("bounds");
    QTest::newRow("Button1") << "Button1" << QRect(8, 16, 75, 25);
    QTest::newRow("Button2") << "Button2" << QRect(8, 48, 75, 25);
    QTest::newRow("EditX") << "EditX" << QRect(136, 8, 153, 21);
    QTest::newRow("EditEps") << "EditEps" << QRect(336, 8, 153, 21);
    QTest::newRow("EditN") << "EditN" << QRect(136, 40, 153, 21);
    QTest::newRow("EditSum") << "EditSum" << QRect(136, 64, 153, 21);
    QTest::newRow("EditE") << "EditE" << QRect(344, 64, 153, 21);
    QTest::newRow("EditSumI") << "EditSumI" << QRect(136, 88, 153, 21);
    QTest::newRow("EditEI") << "EditEI" << QRect(344, 88, 153, 21);
    // Labels keep their place; their width follows the text.
    QTest::newRow("Label1") << "Label1" << QRect(96, 16, 0, 13);
    QTest::newRow("Label2") << "Label2" << QRect(296, 16, 0, 13);
    QTest::newRow("Label3") << "Label3" << QRect(96, 48, 0, 13);
    QTest::newRow("Label4") << "Label4" << QRect(96, 72, 0, 13);
    QTest::newRow("Label5") << "Label5" << QRect(296, 72, 0, 13);
    QTest::newRow("Label6") << "Label6" << QRect(96, 96, 0, 13);
    QTest::newRow("Label7") << "Label7" << QRect(296, 96, 0, 13);
  }

  void layout() {
    QFETCH(QString, control);
    QFETCH(QRect, bounds);
    QCOMPARE(WindowOf(*Form1)->size(), QSize(514, 121));
    const QWidget* widget = WidgetOf(*Form1->FindControl(control.toStdString()));
    if (bounds.width() == 0) {
      QCOMPARE(widget->pos(), bounds.topLeft());
      QCOMPARE(widget->height(), bounds.height());
    } else {
      QCOMPARE(widget->geometry(), bounds);
    }
    QVERIFY(WindowOf(*Form1)->rect().contains(widget->geometry()));
  }

  // The defaults, x = -9.5 and eps = 1e-9. The literals come from the same loop written in
  // C on long doubles and from exp(±9.5) to 50 digits, rounded to 15 digits by hand.
  void defaultsRun_data() {
    QTest::addColumn<RunButton>("button");
    QTest::addColumn<QStringList>("shown");
    // Single: the cancelling terms leave a Sum wrong in its first digit.
    QTest::newRow("single") << RunButton::Single
                            << QStringList{"42", "2.13607945624972E-5", "7.48518298877006E-5",
                                           "46814.7379571584", "13359.7268296619"};
    // Double: Sum agrees with exp(x) in five digits.
    QTest::newRow("double") << RunButton::Double
                            << QStringList{"42", "7.48517624787493E-5", "7.48518298877006E-5",
                                           "13359.7388609774", "13359.7268296619"};
  }

  void defaultsRun() {
    QFETCH(RunButton, button);
    QFETCH(QStringList, shown);
    MessageBoxCatcher catcher;
    RunWith(button, "-9.5", "1.0e-9");
    QCOMPARE(catcher.boxes.size(), std::size_t{0});
    QCOMPARE(ResultTexts(), shown);
    QCOMPARE(ResultTexts(), DirectResultTexts(button, "-9.5", "1.0e-9"));
  }

  // One pass: the term x/1 = 0 is below any positive tolerance.
  void xZeroGivesTwoAndOnes_data() {
    QTest::addColumn<RunButton>("button");
    QTest::newRow("single") << RunButton::Single;
    QTest::newRow("double") << RunButton::Double;
  }

  void xZeroGivesTwoAndOnes() {
    QFETCH(RunButton, button);
    ShowResultsForXIsOne();
    RunWith(button, "0", "1.0e-9");
    QCOMPARE(ResultTexts(), (QStringList{"2", "1", "1", "1", "1"}));
  }

  // Blanks around the number are read past: 12 in single takes 49 terms to a Sum of
  // 162754.765625, a single exactly.
  void blanksAroundANumber() {
    RunWith(RunButton::Single, "  12  ", "1.0e-9");
    QCOMPARE(ResultTexts().mid(0, 2), (QStringList{"49", "162754.765625"}));
    QCOMPARE(ResultTexts(), DirectResultTexts(RunButton::Single, "12", "1.0e-9"));
  }

  void errorLeavesEveryResult_data() {
    QTest::addColumn<RunButton>("button");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("eps");
    QTest::addColumn<QString>("report");
    const QString overflow = "Floating point overflow.";
    QTest::newRow("x letters") << RunButton::Single << "abc" << "1.0e-9"
                               << "'abc' is not a valid floating point value.";
    // EditEps is not read once EditX has failed.
    QTest::newRow("x letters, eps bad too") << RunButton::Double << "abc" << "bad"
                                            << "'abc' is not a valid floating point value.";
    QTest::newRow("x empty") << RunButton::Double << "" << "1.0e-9"
                             << "'' is not a valid floating point value.";
    QTest::newRow("x blank inside, quoted whole") << RunButton::Single << " 1 2 " << "1.0e-9"
                                                  << "' 1 2 ' is not a valid floating point value.";
    QTest::newRow("x beyond extended") << RunButton::Double << "1E5000" << "1.0e-9"
                                       << "'1E5000' is not a valid floating point value.";
    QTest::newRow("eps bad after a good x") << RunButton::Single << "1" << "1,0e-9"
                                            << "'1,0e-9' is not a valid floating point value.";
    QTest::newRow("eps empty") << RunButton::Double << "1" << ""
                               << "'' is not a valid floating point value.";
    QTest::newRow("x too large for single") << RunButton::Single << "1E39" << "1.0e-9" << overflow;
    QTest::newRow("x too large for double") << RunButton::Double << "1E309" << "1.0e-9" << overflow;
    QTest::newRow("eps too large for single") << RunButton::Single << "1" << "-1E39" << overflow;
    QTest::newRow("single sum overflows") << RunButton::Single << "100" << "1.0e-9" << overflow;
    QTest::newRow("single sum overflows, 89") << RunButton::Single << "89" << "1.0e-9" << overflow;
    QTest::newRow("single term overflows") << RunButton::Single << "-92" << "1.0e-9" << overflow;
    QTest::newRow("double sum overflows") << RunButton::Double << "710" << "1.0e-9" << overflow;
    QTest::newRow("double term overflows") << RunButton::Double << "-714" << "1.0e-9" << overflow;
  }

  void errorLeavesEveryResult() {
    QFETCH(RunButton, button);
    QFETCH(QString, x);
    QFETCH(QString, eps);
    QFETCH(QString, report);
    ShowResultsForXIsOne();
    MessageBoxCatcher catcher;
    RunWith(button, x, eps);
    VerifyOneErrorReport(catcher, report);
    QCOMPARE(ResultTexts(), kResultsForXIsOne);
    // The window goes on: what the user typed is still there.
    QCOMPARE(LineEdit(Form1->EditX)->text(), x);
    QCOMPARE(LineEdit(Form1->EditEps)->text(), eps);
  }

  // x = -1, eps = 2: one pass, Sum = 1 + (-1) = 0. N, Sum and exp(x) are shown before
  // 1/Sum fails; 1/Sum and exp(-x) keep the texts of the run before.
  void zeroSumFailsAfterThreeResults_data() { xZeroGivesTwoAndOnes_data(); }

  void zeroSumFailsAfterThreeResults() {
    QFETCH(RunButton, button);
    ShowResultsForXIsOne();
    MessageBoxCatcher catcher;
    RunWith(button, "-1", "2");
    VerifyOneErrorReport(catcher, "Floating point division by zero.");
    QCOMPARE(ResultTexts(), (QStringList{"2", "0", "0.367879441171442", kResultsForXIsOne[3],
                                         kResultsForXIsOne[4]}));
    QCOMPARE(ResultTexts()[2], DirectResultTexts(button, "-1", "1.0e-9")[2]);
  }

  // The same x that overflows in single completes in double, and the unit is back in
  // the floating-point setting after the report, so later runs are exact.
  void runsAfterAnOverflowAreRight() {
    MessageBoxCatcher catcher;
    RunWith(RunButton::Single, "100", "1.0e-9");
    VerifyOneErrorReport(catcher, "Floating point overflow.");
    QVERIFY(FloatingPointSettingInForce());
    Press(RunButton::Double);
    QCOMPARE(catcher.boxes.size(), std::size_t{1});
    QCOMPARE(ResultTexts().mid(0, 2), (QStringList{"290", "2.68811714181614E43"}));
    QCOMPARE(ResultTexts(), DirectResultTexts(RunButton::Double, "100", "1.0e-9"));
    RunWith(RunButton::Single, "-9.5", "1.0e-9");
    QCOMPARE(ResultTexts().mid(0, 2), (QStringList{"42", "2.13607945624972E-5"}));
    QVERIFY(FloatingPointSettingInForce());
  }

  // A tolerance that is zero, negative or rounds to zero still ends the run, once the
  // terms have vanished, without a report.
  void nonPositiveToleranceStillEnds_data() {
    QTest::addColumn<RunButton>("button");
    QTest::addColumn<QString>("eps");
    for (RunButton button : {RunButton::Single, RunButton::Double}) {
      const char* name = button == RunButton::Single ? "single" : "double";
      for (const char* eps : {"0", "-1", "-1E30", "1E-400"})
        QTest::addRow("%s eps=%s", name, eps) << button << QString(eps);
    }
  }

  void nonPositiveToleranceStillEnds() {
    QFETCH(RunButton, button);
    QFETCH(QString, eps);
    MessageBoxCatcher catcher;
    RunWith(button, "-9.5", eps);
    QCOMPARE(catcher.boxes.size(), std::size_t{0});
    QCOMPARE(ResultTexts(), DirectResultTexts(button, "-9.5", eps.toLatin1().constData()));
  }
};

LAYER_TEST_MAIN(Quindle2WindowTest)
#include "quindle2_window_test.moc"

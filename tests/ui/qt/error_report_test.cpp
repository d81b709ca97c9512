// An error escaping a handler: the report box, the full-stop rule, Ctrl+C, the
// floating-point setting around handlers, and the window afterwards.
#include <cfenv>
#include <functional>
#include <stdexcept>

#include <QApplication>
#include <QTest>

#include "layer_test_main.h"
#include "message_box_catcher.h"
#include "numeric/fp_exceptions.h"
#include "numeric/fp_setting.h"
#include "ui/forms.h"
#include "ui/qt/qt_access.h"

// Button1 runs whatever the test puts in Action; Button2 shows the window still works.
class TTestForm : public TForm {
 public:
  TButton* Button1;
  TEdit* Edit1;
  TButton* Button2;

  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);

  static const TFormDescription<TTestForm> Description;
  static inline std::function<void(TTestForm&)> Action;
};

const TFormDescription<TTestForm> TTestForm::Description = {
    .Caption = "Errors", .Left = 100, .Top = 100, .Width = 300, .Height = 120,
    .Controls = {
        // Name      Field                Left Top  Width Height  Caption/text  OnClick                    TabOrder
        {"Button1", &TTestForm::Button1,   8,   8,   75,   25,    "Fail",       &TTestForm::Button1Click,  0},
        {"Edit1",   &TTestForm::Edit1,    96,   8,  153,   21,    "Edit1",      nullptr,                   1},
        {"Button2", &TTestForm::Button2,   8,  40,   75,   25,    "Work",       &TTestForm::Button2Click,  2},
    }};

void TTestForm::Button1Click(TObject*) { Action(*this); }
void TTestForm::Button2Click(TObject*) { Edit1->SetText("working"); }

TTestForm* TestForm;

Q_DECLARE_METATYPE(std::function<void()>)

namespace {
QAbstractButton* Push(TButton* button) { return static_cast<QAbstractButton*>(WidgetOf(*button)); }
void Throw(const std::string& message) { throw Exception(message); }
}  // namespace

class ErrorReportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(CreateAndShow(TestForm));
  }

  // Each case starts as a user's next click would: after the last report, form active again.
  void init() {
    TestForm->Edit1->SetText("Edit1");
    QVERIFY(QTest::qWaitForWindowActive(WindowOf(*TestForm)));
  }

  void reportShowsMessageWithFullStopRule_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << "";
    QTest::newRow("letter") << "Floating point overflow" << "Floating point overflow.";
    QTest::newRow("digit") << "code 42" << "code 42.";
    QTest::newRow("full stop") << "Done." << "Done.";
    QTest::newRow("exclamation") << "Stop!" << "Stop!";         // '!' sorts below '.'
    QTest::newRow("hyphen") << "a-" << "a-";                    // so does '-'
    QTest::newRow("slash") << "a/" << "a/.";                    // '/' sorts just above
    QTest::newRow("apostrophe") << "'x'" << "'x'";
    QTest::newRow("non-ASCII") << "Größe ü" << "Größe ü.";      // a UTF-8 byte above 0x7F
    QTest::newRow("markup") << "<b>bold</b>" << "<b>bold</b>.";  // shown as typed
  }

  void reportShowsMessageWithFullStopRule() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    TTestForm::Action = [message](TTestForm&) { Throw(message.toStdString()); };
    MessageBoxCatcher catcher;
    QTest::mouseClick(WidgetOf(*TestForm->Button1), Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), 1u);
    const ShownBox& box = catcher.boxes.front();
    QCOMPARE(box.text, shown);
    QCOMPARE(box.caption, QString::fromStdString(Application->Title()));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QStringList{"OK"});
    QCOMPARE(box.modality, Qt::ApplicationModal);
  }

  void everyKindOfErrorIsCaught_data() {
    QTest::addColumn<std::function<void()>>("fail");
    QTest::addColumn<QString>("shown");
    QTest::newRow("EOverflow") << std::function<void()>([] { throw EOverflow(); })
                               << "Floating point overflow.";
    QTest::newRow("EZeroDivide") << std::function<void()>([] { throw EZeroDivide(); })
                                 << "Floating point division by zero.";
    QTest::newRow("EConvertError")
        << std::function<void()>([] { throw EConvertError("'abc' is not a valid floating point value"); })
        << "'abc' is not a valid floating point value.";
    QTest::newRow("std::exception") << std::function<void()>([] { throw std::runtime_error("bad"); })
                                    << "bad.";
    QTest::newRow("anything else") << std::function<void()>([] { throw 42; }) << "Unknown error.";
  }

  // The rest of the handler is abandoned, what it wrote stays, and the window goes on.
  void everyKindOfErrorIsCaught() {
    QFETCH(std::function<void()>, fail);
    QFETCH(QString, shown);
    TTestForm::Action = [fail](TTestForm& form) {
      form.Edit1->SetText("before");
      fail();
      form.Edit1->SetText("after");
    };
    MessageBoxCatcher catcher;
    QTest::mouseClick(WidgetOf(*TestForm->Button1), Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), 1u);
    QCOMPARE(catcher.boxes.front().text, shown);
    QCOMPARE(TestForm->Edit1->Text(), "before");
    QTest::mouseClick(WidgetOf(*TestForm->Button2), Qt::LeftButton);
    QCOMPARE(TestForm->Edit1->Text(), "working");
    QCOMPARE(catcher.boxes.size(), 1u);
  }

  void handlerStartsUnderTheSetting() {
    bool inForce = false;
    TTestForm::Action = [&inForce](TTestForm&) { inForce = FloatingPointSettingInForce(); };
    std::fesetround(FE_TOWARDZERO);
    QVERIFY(!FloatingPointSettingInForce());
    QTest::mouseClick(WidgetOf(*TestForm->Button1), Qt::LeftButton);
    QVERIFY(inForce);
  }

  void mathErrorRestoresTheSettingBeforeTheReport() {
    TTestForm::Action = [](TTestForm&) {
      std::fesetround(FE_UPWARD);  // as if the failing computation had left the unit astray
      throw EInvalidOp();
    };
    MessageBoxCatcher catcher;
    QTest::mouseClick(WidgetOf(*TestForm->Button1), Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), 1u);
    QVERIFY(catcher.boxes.front().settingInForce);
    QVERIFY(FloatingPointSettingInForce());
  }

  void ctrlCCopiesCaptionAndMessage() {
    TTestForm::Action = [](TTestForm&) { throw EOverflow(); };
    MessageBoxCatcher catcher(/*pressCtrlC=*/true);
    QTest::mouseClick(WidgetOf(*TestForm->Button1), Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), 1u);
    const QString rule = "---------------------------\n";
    QCOMPARE(catcher.boxes.front().copied,
             rule + QString::fromStdString(Application->Title()) + "\n" + rule +
                 "Floating point overflow.\n" + rule + "OK   \n" + rule);
  }

  // The box draws the layer's shown text exactly (a right-to-left quote isolated, a
  // left-to-right one bare) and Ctrl+C gives the layer's copy text, without the marks.
  void shownAndCopiedTextsAreTheLayers_data() {
    QTest::addColumn<QString>("quote");
    QTest::addColumn<QString>("displayed");
    QTest::newRow("left to right") << "abc" << "'abc' is not a valid floating point value.";
    QTest::newRow("right to left") << QStringLiteral("\u05D0 12")
                                   << QStringLiteral("'\u2068\u05D0 12\u2069' is not a valid floating point value.");
  }

  void shownAndCopiedTextsAreTheLayers() {
    QFETCH(QString, quote);
    QFETCH(QString, displayed);
    TTestForm::Action = [quote](TTestForm&) {
      throw EConvertError("'" + quote.toStdString() + "' is not a valid floating point value");
    };
    MessageBoxCatcher catcher(/*pressCtrlC=*/true);
    QTest::mouseClick(WidgetOf(*TestForm->Button1), Qt::LeftButton);
    QCOMPARE(catcher.boxes.size(), 1u);
    QCOMPARE(catcher.boxes.front().displayed, displayed);
    const QString rule = "---------------------------\n";
    QCOMPARE(catcher.boxes.front().copied, rule + QString::fromStdString(Application->Title()) + "\n" + rule +
                                               "'" + quote + "' is not a valid floating point value.\n" + rule +
                                               "OK   \n" + rule);
  }

  // The handler runs from a click that leaves the focus in the edit; after the box the
  // form is the active window again and the edit has the focus back.
  void focusReturnsAfterTheReport() {
    TTestForm::Action = [](TTestForm&) { throw EOverflow(); };
    QWidget* edit = WidgetOf(*TestForm->Edit1);
    edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    MessageBoxCatcher catcher;
    Push(TestForm->Button1)->click();
    QCOMPARE(catcher.boxes.size(), 1u);
    // Activation goes through the window system, so it may take a turn of the loop.
    QTRY_COMPARE(QApplication::activeWindow(), WindowOf(*TestForm));
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, "+typed");  // and it takes input again
    QCOMPARE(TestForm->Edit1->Text(), "Edit1+typed");
  }
};


LAYER_TEST_MAIN(ErrorReportTest)
#include "error_report_test.moc"

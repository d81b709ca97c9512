// The controls' own rules: memo lines, the memo's paste limit, radio selection, label size,
// right alignment.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

#include "layer_test_main.h"
#include "ui/forms.h"
#include "ui/qt/qt_access.h"

// Puts one form on real Qt widgets and compares what the layer's controls report with what the
// widgets underneath show. The form is created once, before the test slots, and they share it, so
// text and selection left by one slot are there for the next. Slots therefore set the memo text
// they need or leave a control as described. Input comes from both sides: through the layer's own
// methods, and through the widgets as a user would give it.
class TControlsForm : public TForm {
 public:
  TLabel* Label1;
  TRadioGroup* RadioGroup1;
  TMemo* Memo1;
  TMemo* Memo2;

  static const TFormDescription<TControlsForm> Description;
};

// The memos' Left, Top and Height do not survive alRight; only the widths 100 and 80 count. Label1
// is described as 5 wide, too narrow for its caption, so that it has to grow. Table order matters
// too: Memo1 must stay the third entry for Controls()[2].
const TFormDescription<TControlsForm> TControlsForm::Description = {
    .Caption = "Controls", .Left = 0, .Top = 0, .Width = 408, .Height = 227,
    .Controls = {
        // Name          Field                        Left Top  Width Height  Caption/text   OnClick  TabOrder
        {"Label1",      &TControlsForm::Label1,        8,   8,    5,   13,    "A long caption", nullptr, NoTabStop},
        {"RadioGroup1", &TControlsForm::RadioGroup1,   8,  40,  105,   89,    " Pick",       nullptr, 0,
         {.Items = {"one", "two"}, .ItemIndex = 1}},
        {"Memo1",       &TControlsForm::Memo1,        10,  10,  100,   50,    "Memo1",       nullptr, 1,
         {.Align = alRight}},
        {"Memo2",       &TControlsForm::Memo2,        10,  10,   80,   50,    "",            nullptr, 2,
         {.Align = alRight}},
    }};

TControlsForm* ControlsForm;

namespace {
// Goes past the layer, so Lines has to notice a text it did not write itself. The cast is
// unchecked and holds only while a memo's widget is a QPlainTextEdit.
void SetMemoText(TMemo* memo, const QString& text) {
  static_cast<QPlainTextEdit*>(WidgetOf(*memo))->setPlainText(text);
}
}  // namespace

class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this first and skips the other slots if it fails, so they use ControlsForm
  // without a null check.
  void initTestCase() {
    QVERIFY(CreateAndShow(ControlsForm));
  }

  // A break ends a line and does not start another: "a\n\n" is two lines, "a" and "". Add first
  // closes an open last line, so "Memo1" becomes "Memo1\nx\n", while "a\nb\n" only gains "x\n".
  void memoLinesFollowTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("afterAdd");  // the text after Lines()->Add("x")
    QTest::newRow("empty") << "" << QStringList{} << "x\n";
    QTest::newRow("one line, no break") << "Memo1" << QStringList{"Memo1"} << "Memo1\nx\n";
    QTest::newRow("ends in a break") << "a\nb\n" << QStringList{"a", "b"} << "a\nb\nx\n";
    QTest::newRow("empty last line") << "a\n\n" << QStringList{"a", ""} << "a\n\nx\n";
    QTest::newRow("lone break") << "\n" << QStringList{""} << "\nx\n";
  }

  void memoLinesFollowTheText() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QFETCH(QString, afterAdd);
    TStrings* memoLines = ControlsForm->Memo2->Lines();
    SetMemoText(ControlsForm->Memo2, text);
    // A failed QCOMPARE leaves the slot, so the loop runs only when both counts agree.
    QCOMPARE(memoLines->Count(), lines.size());
    for (int i = 0; i < lines.size(); ++i) QCOMPARE(QString::fromStdString((*memoLines)[i]), lines[i]);
    memoLines->Add("x");
    QCOMPARE(QString::fromStdString(ControlsForm->Memo2->Text()), afterAdd);
    memoLines->Clear();
    QCOMPARE(memoLines->Count(), 0);
    QCOMPARE(ControlsForm->Memo2->Text(), "");
  }

  void memoRefusesAPasteTooLong_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("taken");
    QTest::newRow("one past the longest") << 32'768 << false;
    QTest::newRow("the longest") << 32'767 << true;
  }

  // Over the whole text, as Ctrl+A, Ctrl+V: refused, the text stays and a tooltip says why.
  void memoRefusesAPasteTooLong() {
    QFETCH(int, length);
    QFETCH(bool, taken);
    auto* memo = static_cast<QPlainTextEdit*>(WidgetOf(*ControlsForm->Memo2));
    SetMemoText(ControlsForm->Memo2, "kept");
    memo->setFocus();
    QApplication::clipboard()->setText(QString(length, u'7'));
    // With everything selected the paste replaces "kept", so the result is as long as the
    // clipboard text: 32767 fits exactly, where appending would give 32771.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), taken ? QString(length, u'7') : QStringLiteral("kept"));
    if (!taken) QVERIFY(QToolTip::isVisible() && QToolTip::text().contains("Text too long"));
    SetMemoText(ControlsForm->Memo2, "");
  }

  // Relies on no other slot writing to Memo1.
  void memoStartsWithItsDescribedLine() {
    QCOMPARE(ControlsForm->Memo1->Lines()->Count(), 1);
    QCOMPARE((*ControlsForm->Memo1->Lines())[0], "Memo1");
  }

  void radioGroupSelection() {
    TRadioGroup* group = ControlsForm->RadioGroup1;
    QCOMPARE(group->Items()->Count(), 2);
    QCOMPARE((*group->Items())[1], "two");
    QCOMPARE(group->ItemIndex(), 1);
    QVERIFY(RadioButtonOf(*group, 1)->isChecked());
    group->SetItemIndex(-1);
    QCOMPARE(group->ItemIndex(), -1);
    QVERIFY(!RadioButtonOf(*group, 0)->isChecked() && !RadioButtonOf(*group, 1)->isChecked());
    // The click tests the way from widget to ItemIndex; the SetItemIndex calls test the way back.
    // The last one restores the described index 1.
    QTest::mouseClick(RadioButtonOf(*group, 0), Qt::LeftButton);
    QCOMPARE(group->ItemIndex(), 0);
    group->SetItemIndex(1);
    QCOMPARE(group->ItemIndex(), 1);
    QVERIFY(!RadioButtonOf(*group, 0)->isChecked());
  }

  // The rows touch, so every pixel between the first and the last selects something.
  void radioButtonsStayInsideTheFrame() {
    TRadioGroup* group = ControlsForm->RadioGroup1;
    const QRect inside = WidgetOf(*group)->rect();
    for (int i = 0; i < group->Items()->Count(); ++i) {
      QVERIFY(inside.contains(RadioButtonOf(*group, i)->geometry()));
      // QRect's bottom() is the last row inside, top + height - 1, hence the + 1: a button at y 15
      // and 23 high ends at 37, and the next starts at 38.
      if (i > 0) QCOMPARE(RadioButtonOf(*group, i)->y(), RadioButtonOf(*group, i - 1)->geometry().bottom() + 1);
    }
  }

  void labelGrowsToItsCaption() {
    auto* label = static_cast<QLabel*>(WidgetOf(*ControlsForm->Label1));
    // The width depends on the font in use, so it is measured and taken as a lower bound.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance("A long caption"));
    QCOMPARE(ControlsForm->Label1->Left(), 8);
  }

  // Client area 400 x 200: Memo1 keeps to the right edge, Memo2 stacks to its left.
  void rightAlignedControlsStackFromTheRightEdge() {
    QCOMPARE(ControlsForm->ClientWidth(), 400);
    QCOMPARE(ControlsForm->ClientHeight(), 200);
    // 400 - 100 = 300 for Memo1, then 300 - 80 = 220 for Memo2.
    QCOMPARE(WidgetOf(*ControlsForm->Memo1)->geometry(), QRect(300, 0, 100, 200));
    QCOMPARE(WidgetOf(*ControlsForm->Memo2)->geometry(), QRect(220, 0, 80, 200));
  }

  void fieldsHoldTheNamedControls() {
    QCOMPARE(ControlsForm->Controls().size(), 4u);
    QCOMPARE(ControlsForm->Controls()[2].get(), ControlsForm->Memo1);
    QCOMPARE(WidgetOf(*ControlsForm->Memo1)->objectName(), "Memo1");
    QCOMPARE(WidgetOf(*ControlsForm->Memo1)->parentWidget(), WindowOf(*ControlsForm));
  }
};

LAYER_TEST_MAIN(ControlsTest)
#include "controls_test.moc"
